/*
 * Offers the way out of a wreck in a challenge run, depending on the continues left. With some
 * left, a rewarded advert resumes the run and the decline button ends it; with none, a single end
 * button remains. Both paths go through the base class's one decision before they touch
 * ChallengeManager.
 */
#include "race_ui/panels/GameSceneChallengeContinuePanel.h"

#include "data/GameManager.h"
#include "data/progress/ChallengeManager.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "meta/ChallengeLevelsInfo.h"
#include "race/SceneMode.h"

namespace rumble {

GameSceneChallengeContinuePanel& GameSceneChallengeContinuePanel::Create(Node& parent, Callback continueCallback,
                                                                         DecisionCallback trackCallback) {
    Node& root = VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneChallengeContinuePanel", &parent);
    auto& panel = root.Add<GameSceneChallengeContinuePanel>();
    panel.onContinue.Add(std::move(continueCallback));
    panel.onTrack.Add(std::move(trackCallback));
    return panel;
}

void GameSceneChallengeContinuePanel::OnCreate() {
    RaceEndPanel::OnCreate();
    const ChallengeManager& run = ChallengeManager::instance();
    // The index counts from 0, so index 3 is shown as level 4.
    cclevel_Text->setText(GameManager::GetText("@26025", run.levelIndex() + 1));
    ChallengeLevelsInfo::Create(*ccLevelsInfoNode).MarkDeath();
    if (run.remainingTimes() > 0) return OfferContinue(run.remainingTimes());
    cccontinueNode->setActive(false);
    ccendChallenge_CustomButton->onClick.Add(this, &GameSceneChallengeContinuePanel::OnClickEndChallenge);
}

void GameSceneChallengeContinuePanel::OfferContinue(int remaining) {
    ccchallengeTimes_Text->setText(GameManager::GetText("@26028", remaining));
    ccendChallenge_CustomButton->node().setActive(false);
    cccontinue_CustomButton->onClick.Add(this, &GameSceneChallengeContinuePanel::OnClickContinue);
    ccnothanks_CustomButton->onClick.Add(this, &GameSceneChallengeContinuePanel::OnClickEndChallenge);
}

void GameSceneChallengeContinuePanel::OnClickContinue() {
    DecideByAdvert(eAdsTag::reward_challenge_continue, [this] {
        // The panel's events are still raised after this call, so it relies on Destroy not freeing
        // the panel at once.
        node().Destroy();
        ChallengeManager::instance().Continue();
        onContinue();
        onTrack("ads");
    });
}

void GameSceneChallengeContinuePanel::OnClickEndChallenge() {
    // A second tap, or an advert's answer after it, finds the decision taken, so the run is
    // stopped once.
    if (!Decide()) return;
    ChallengeManager::instance().Stop();
    const auto leave = [this] {
        onTrack("nothanks");
        RaceMode::Enter(SceneMode::normal);
    };
    GameManager::PlayInterstitialAd(eAdsTag::inter_challenge_end, WhileAlive(leave));
}

}  // namespace rumble
