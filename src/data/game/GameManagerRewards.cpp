#include "data/GameManager.h"
#include "framework/platform/VeskApplication.h"

#include <algorithm>

namespace rumble {
namespace {

constexpr int kWinnerCoins = 100;
constexpr int kCoinsLostPerPlace = 5;

template <class Attribute>
int IndexIn(const Rows<Attribute>& rows, const Attribute& attribute) {
    const auto found = std::ranges::find(rows, &attribute, [](const Row<Attribute>& row) { return row.get(); });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

/// Rewards are multiplied by these and added up, so a remote value beyond them is turned away.
constexpr int kMostRewardMultiple = 100;
constexpr int kMostRewardCount = 100'000;

/// The fallback for a value outside [least, most].
int Remote(std::string_view key, int fallback, int least, int most) {
    const int value = VeskApplication::Instance().GetRemoteInt(key, fallback);
    return value >= least && value <= most ? value : fallback;
}

int RemoteMultiple(std::string_view key, int fallback) { return Remote(key, fallback, 1, kMostRewardMultiple); }

}  // namespace

int GameManager::GetDefeatPlayerRewards(int defeatPlayerCount) {
    return defeatPlayerCount * config().DefeatPlayerCoinReward;
}

int GameManager::GetRankRewards(int rank) { return std::max(0, kWinnerCoins - kCoinsLostPerPlace * rank); }

int GameManager::GetRewards(int defeatPlayerCount, int rank) {
    return GetDefeatPlayerRewards(defeatPlayerCount) + GetRankRewards(rank);
}

int GameManager::GetAttributeIndex(const WeaponTemplate& weapon, const WeaponAttributeTemplate& attribute) {
    return IndexIn(weapon.attributeList, attribute);
}

int GameManager::GetAttributeIndex(const MotorcycleTemplate& motor, const MotorcycleAttributeTemplate& attribute) {
    return IndexIn(motor.attributeList, attribute);
}

int GameManager::gameRewardGetfreeMultiple() { return RemoteMultiple("gameRewardGetfreeMultiple", 4); }
int GameManager::getfreeGemRewardMultiple() { return RemoteMultiple("getfreeGemRewardMultiple", 2); }
int GameManager::getfreeGemRewardCount() { return Remote("getfreeGemRewardCount", 50, 0, kMostRewardCount); }
int GameManager::signinGetfreeMultiple() { return RemoteMultiple("signinGetfreeMultiple", 3); }

}  // namespace rumble
