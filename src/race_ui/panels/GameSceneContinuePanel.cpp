/*
 * Runs a revive offer against a countdown, with three ways to end: continue, decline or time
 * running out. Create fills in the stake and the cause and starts the countdown; the base class's
 * decision then lets just one outcome through. A revive destroys the panel and calls back, whereas
 * giving up shows an interstitial and reloads the race.
 */
#include "race_ui/panels/GameSceneContinuePanel.h"

#include "data/GameManager.h"
#include "engine/io/Store.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Motions.h"
#include "framework/util/VeskUtils.h"
#include "race/SceneMode.h"
#include "race_ui/displays/Gauges.h"

namespace rumble {
namespace {

constexpr std::string_view kFirstContinueKey = "__firstContinue";
constexpr float kCountdownSeconds = 10;
constexpr float kDeclineDelaySeconds = 2;
/// How far the buttons move up into the place of the coins.
constexpr float kContinueRise = 170;
constexpr float kDeclineRise = 130;

// A missing key reads as 1, so the offer is free until a free revive has stored 0.
bool IsFirstContinue() { return Store::GetInt(kFirstContinueKey, 1) == 1; }

void Raise(Node& button, float height) { button.setLocalPosition(button.localPosition() + kUp * height); }

}  // namespace

GameSceneContinuePanel& GameSceneContinuePanel::Create(Node& parent, int coinRewardCount, bool beSlain,
                                                       DecisionCallback continueCallback,
                                                       DecisionCallback trackCallback) {
    auto& panel =
        VeskUtils::Instantiate("UI/Prefabs/GameScene/GameSceneContinuePanel", &parent).Add<GameSceneContinuePanel>();
    panel.onContinue.Add(std::move(continueCallback));
    panel.onTrack.Add(std::move(trackCallback));
    panel.ShowStake(coinRewardCount);
    panel.ShowCause(beSlain);
    panel.RunCountdown();
    return panel;
}

void GameSceneContinuePanel::OnCreate() {
    RaceEndPanel::OnCreate();
    cccontinue_CustomButton->onClick.Add(this, &GameSceneContinuePanel::OnClickContinue);
    ccnothanks_CustomButton->onClick.Add(this, &GameSceneContinuePanel::OnClickNoThanks);
    if (IsFirstContinue()) {
        ccadsIcon->setActive(false);
        cccontinueText_Text->rect().setAnchoredPosition({0, 0});
        // With the free revive the decline button stays at zero size, which leaves the continue
        // button and the countdown.
        ccnothanks_CustomButton->node().setLocalScale(kZero);
    } else {
        cccontinue_CustomButton->SetAdsTag(eAdsTag::reward_game_continue);
        PopIn(ccnothanks_CustomButton->node(), kDeclineDelaySeconds);
    }
}

std::vector<Node*> GameSceneContinuePanel::popupTransforms() const {
    return {&*ccpart1, &cccontinue_CustomButton->node()};
}

void GameSceneContinuePanel::ShowStake(int coinRewardCount) {
    // Zero or less shows no coin row, and the buttons move up to close the gap.
    if (coinRewardCount > 0) return cccoinCount_Text->setText(GameManager::KM(coinRewardCount));
    cccoinCollect->setActive(false);
    Raise(cccontinue_CustomButton->node(), kContinueRise);
    Raise(ccnothanks_CustomButton->node(), kDeclineRise);
}

void GameSceneContinuePanel::ShowCause(bool beSlain) {
    cctitle_Text->setText(GameManager::GetText(beSlain ? "@25002" : "@12001"));
    ccdesc_Text->setText(GameManager::GetText(beSlain ? "@25003" : "@12002"));
    cccontinueText_Text->setText(GameManager::GetText(beSlain ? "@25004" : "@12004"));
}

void GameSceneContinuePanel::RunCountdown() {
    // Starts from the fill that is left, so a countdown resumed after a failed advert keeps its
    // pace: a fill of 0.4 runs for 4 more seconds.
    const float left = cccountDownValue_Image->fill();
    RunFill(*cccountDownValue_Image, left, 0, left * kCountdownSeconds).OnRealTime().Then([this] {
        OnCountDownOver();
    });
}

void GameSceneContinuePanel::StopCountdown() { Tween::KillAll(*cccountDownValue_Image); }

void GameSceneContinuePanel::OnClickContinue() {
    // Keeps the countdown from giving up while the advert plays; a failed advert starts it again.
    StopCountdown();
    if (!IsFirstContinue()) {
        DecideByAdvert(
            eAdsTag::reward_game_continue, [this] { Revive("ads"); }, [this] { RunCountdown(); });
    } else if (Decide()) {
        // Written only once the decision is won, so the free revive is used up exactly when it is
        // granted.
        Store::SetInt(kFirstContinueKey, 0);
        Revive("noads");
    }
}

void GameSceneContinuePanel::Revive(std::string_view behavior) {
    onTrack(behavior);
    node().Destroy();
    onContinue(behavior);
}

void GameSceneContinuePanel::GiveUp(std::string_view behavior) {
    // Comes before the rest, so a decline that arrives after a revive neither tracks nor reloads.
    if (!Decide()) return;
    StopCountdown();
    onTrack(behavior);
    GameManager::PlayInterstitialAd(eAdsTag::inter_end, RaceMode::Reload);
}

}  // namespace rumble
