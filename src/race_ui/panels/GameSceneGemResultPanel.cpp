/*
 * Fills in the gem count and title of a result screen and hands the shared payout base an offer
 * made of the same gems. The base handles the buttons, the advert and the reporting, and calls
 * back into Pay to credit the gems.
 */
#include "race_ui/panels/GameSceneGemResultPanel.h"

#include "data/GameManager.h"
#include "data/tables/levels/LevelTemplate.h"
#include "engine/ui/text/Text.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kDeclineDelaySeconds = 2;
/// These levels have no places; this is what analytics expects of them.
constexpr int kReportedRank = 1;

}  // namespace

void GameSceneGemResultPanel::Create(Node& parent, const LevelTemplate& level, int continueTimes, float gameTime,
                                     int gemCount, Callback settle, Completion callback) {
    auto& panel =
        VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneGemResultPanel", &parent).Add<GameSceneGemResultPanel>();
    panel.cctitle_Text->setText(GameManager::GetText(level.type == LevelType::bonus ? "@19002" : "@20003"));
    panel.ccgemCount_Text->setText(GameManager::KM(gemCount));
    // leveldiamond holds the plain gems; the base adds the multiple to the report when it pays.
    Offer offer{
        .levelType = level.type,
        .amount = gemCount,
        .multiple = GameManager::getfreeGemRewardMultiple(),
        .placement = eAdsTag::reward_game_bonus_result_getfree,
        .declineDelaySeconds = kDeclineDelaySeconds,
        .race = {.duration = gameTime, .percentage = 1, .rank = kReportedRank, .continueTimes = continueTimes},
        .payout = {.leveldiamond = gemCount},
    };
    panel.Present(std::move(offer), std::move(settle), std::move(callback));
}

// The amount already includes the multiple, so it is credited as it comes: 20 gems at 3 arrive as
// 60.
void GameSceneGemResultPanel::Pay(int amount, const Node& source, std::string_view reason) {
    GameManager::FlyGemFrom(source);
    GameManager::AddGem(amount, reason);
}

}  // namespace rumble
