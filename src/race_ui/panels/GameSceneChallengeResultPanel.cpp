/*
 * Shows how far a challenge run has come after a won level and picks what the confirm button does.
 * Both choices complete the level in ChallengeManager; one then enters the next challenge race
 * after an advert, the other the normal mode.
 */
#include "race_ui/panels/GameSceneChallengeResultPanel.h"

#include "data/GameManager.h"
#include "data/progress/ChallengeManager.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "race/SceneMode.h"

namespace rumble {
namespace {

constexpr int kLevelsInRun = 9;

void OnClickNext() {
    // Comes first, so that the run has already moved on when the challenge scene is entered.
    ChallengeManager::instance().Complete();
    GameManager::PlayInterstitialAd(eAdsTag::inter_challenge_end, [] { RaceMode::Enter(SceneMode::challenge); });
}

void OnClickCompleted() {
    ChallengeManager::instance().Complete();
    RaceMode::Enter(SceneMode::normal);
}

}  // namespace

void GameSceneChallengeResultPanel::Create(Node& parent) {
    VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneChallengeResultPanel", &parent)
        .Add<GameSceneChallengeResultPanel>();
}

void GameSceneChallengeResultPanel::OnCreate() {
    RaceEndPanel::OnCreate();
    // Level index 5 means 6 cleared and 3 to go; index 8 means 9 cleared, which wins the run.
    const int cleared = ChallengeManager::instance().levelIndex() + 1;
    const bool runIsWon = cleared == kLevelsInRun;
    cctitle_Text->setText(GameManager::GetText("@26031", cleared));
    ccdesc_Text->setText(runIsWon ? GameManager::GetText("@26035")
                                  : GameManager::GetText("@26026", kLevelsInRun - cleared));
    ccconfirmDesc_Text->setText(GameManager::GetText(runIsWon ? "@26030" : "@26033"));
    ccconfirm_CustomButton->onClick.Add(this, [this, runIsWon] {
        if (Decide()) runIsWon ? OnClickCompleted() : OnClickNext();
    });
}

std::vector<Node*> GameSceneChallengeResultPanel::popupTransforms() const {
    return {&*ccpart1, &ccconfirm_CustomButton->node()};
}

}  // namespace rumble
