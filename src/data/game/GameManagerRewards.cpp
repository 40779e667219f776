/*
 * Works out what a race pays and finds the position of an attribute in a weapon's or motorcycle's
 * list. A race's reward is the sum of a configured amount for each defeated player and a share
 * that shrinks with rank. The reward multiples and the free gem count come from remote parameters,
 * read anew on each call.
 */
#include "data/GameManager.h"
#include "data/game/RemoteNumbers.h"

#include <algorithm>

namespace rumble {
namespace {

constexpr int kWinnerCoins = 100;
constexpr int kCoinsLostPerPlace = 5;

template <class Attribute>
int IndexIn(const Rows<Attribute>& rows, const Attribute& attribute) {
    // Compares addresses, not contents: the attribute must be the very object that the list's row
    // refers to. An equal copy is not found and gives 0, the same answer as for the first entry.
    const auto found = std::ranges::find(rows, &attribute, [](const Row<Attribute>& row) { return row.get(); });
    return found == rows.end() ? 0 : static_cast<int>(found - rows.begin());
}

}  // namespace

int GameManager::GetDefeatPlayerRewards(int defeatPlayerCount) {
    return defeatPlayerCount * config().DefeatPlayerCoinReward;
}

// Ranks count from 0: the winner gets 100, rank 3 gets 85, and from rank 20 on the share is 0 and
// never negative.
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

int GameManager::gameRewardGetfreeMultiple() { return RemoteNumbers::kGameRewardGetfreeMultiple.Read(); }
int GameManager::getfreeGemRewardMultiple() { return RemoteNumbers::kGetfreeGemRewardMultiple.Read(); }
int GameManager::getfreeGemRewardCount() { return RemoteNumbers::kGetfreeGemRewardCount.Read(); }
int GameManager::signinGetfreeMultiple() { return RemoteNumbers::kSigninGetfreeMultiple.Read(); }

}  // namespace rumble
