/*
 * Works out the coins for a place and a number of knock-outs, shows how they were earned, and
 * offers them through the shared payout base. Create does the showing and passes the offer to
 * Present; the base later calls Pay, which credits the coins and, during the activity, a flag.
 */
#include "race_ui/panels/GameSceneResultPanel.h"

#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/core/math/Random.h"
#include "engine/ui/text/Text.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr int kLeastMultiple = 2;
/// A new player is not kept waiting for the way out.
constexpr float kDeclineDelaySecondsPerLevel = 0.5f;
// Reached from four levels on: 3 played give 1.5 seconds, 4 give 2, and none gives no delay.
constexpr float kLongestDeclineDelaySeconds = 2;

}  // namespace

void GameSceneResultPanel::Create(Node& parent, float gameTime, int continueTimes, int gemCount, int rank,
                                  int defeatPlayerCount, Callback settle, Completion callback) {
    const ThemeManager& themes = ThemeManager::Instance();
    // Worked out once and used for the text, the offer and the report, so the three agree.
    const int coins = GameManager::GetRewards(defeatPlayerCount, rank);
    auto& panel =
        VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneResultPanel", &parent).Add<GameSceneResultPanel>();
    panel.cctitle_Text->setText(GameManager::GetText("@13008", themes.playTimes() + 1));
    panel.cccoinCount_Text->setText(GameManager::KM(coins));
    panel.ShowTally(rank, defeatPlayerCount);
    panel.ShowAward(rank);
    Offer offer{
        .levelType = themes.currentLevel()->type,
        .amount = coins,
        .multiple = Random::Int(kLeastMultiple, GameManager::gameRewardGetfreeMultiple() + 1),
        .placement = eAdsTag::reward_game_result_getfree,
        .declineDelaySeconds = std::min(kDeclineDelaySecondsPerLevel * themes.playTimes(), kLongestDeclineDelaySeconds),
        .race = {.duration = gameTime,
                 .kill_num = defeatPlayerCount,
                 .percentage = 1,
                 .rank = rank,
                 .continueTimes = continueTimes},
        .payout = {.leveldiamond = gemCount, .levelEndCoin = coins},
    };
    panel.Present(std::move(offer), std::move(settle), std::move(callback));
}

void GameSceneResultPanel::ShowTally(int rank, int defeatPlayerCount) {
    ccrankInfo_Text->setText(GameManager::GetRank(rank));
    ccrankReward_Text->setText(GameManager::KM(GameManager::GetRankRewards(rank)));
    ccdefeatCount_Text->setText(Format("x {0}", defeatPlayerCount));
    ccdefeatReward_Text->setText(GameManager::KM(GameManager::GetDefeatPlayerRewards(defeatPlayerCount)));
}

void GameSceneResultPanel::ShowAward(int rank) {
    const auto awards = ccawards->children();
    // Holds the rank to the awards there are: with 3 of them, rank 5 shows the last. It needs at
    // least one child, and it switches nothing off, so the others have to start inactive.
    awards[std::clamp(rank, 0, awards.size() - 1)].setActive(true);
}

void GameSceneResultPanel::Pay(int amount, const Node& source, std::string_view reason) {
    GameManager::FlyCoinFrom(source);
    GameManager::AddCoin(amount, reason);
    // The flag does not follow the multiple: it is one per payout, advert or not.
    if (!GameManager::hasNationalDayActivity()) return;
    GameManager::FlyFlagFrom(*ccflagIcon);
    GameManager::AddFlag(1, "complete_level");
}

}  // namespace rumble
