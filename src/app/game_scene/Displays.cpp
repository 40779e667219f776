/*
 * Shows and hides what lies over the race: the pause button, the level information, the tip and
 * the combo and revenge banners. ShowRaceDisplays and HideRaceDisplays are the pair that the
 * start, the pause and the resumption use. The rest is tweens with delays, so a method that shows
 * or hides something again first stops tweens that are still waiting. The combo banner runs on
 * real time and keeps its pace in slow motion.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "data/tables/levels/CombKillTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIAtlas.h"
#include "framework/util/VeskUtils.h"
#include "race/rider/MotorcycleHost.h"
#include "race_ui/displays/GameSceneBloodGroove.h"
#include "race_ui/displays/GameSceneLevelInfo.h"

namespace rumble {
namespace {

constexpr float kBounceSeconds = 0.6f;
constexpr float kFadeOutSeconds = 0.15f;
constexpr float kPauseDelaySeconds = 0.15f;

constexpr float kTipsDelaySeconds = 0.3f;
constexpr float kTipsFadeInSeconds = 0.3f;
constexpr float kTipsShownSeconds = 8;
constexpr float kTipsBlinkSeconds = 0.15f;
constexpr int kTipsBlinks = 6;
constexpr float kTipsSlide = 250;
constexpr float kTipsPadding = 64;
constexpr float kTipsHeight = 60;
const Color kTipsAlarm{1, 0, 0, 1};

constexpr float kComboFromX = 100;
constexpr float kComboToX = -30;
// Three times as wide and with no height, from which the number springs to its normal shape.
const Vec3 kComboCountSquashed{3, 0, 1};
constexpr float kComboShownSeconds = 3;

constexpr float kRevengeBannerSeconds = 5;

/// Shows a sprite at its own size for a while, in place of what the image was doing.
void Flash(Image& image, std::string_view sprite) {
    Tween::KillAll(image);
    // The fade belongs to the image and the scaling to its node, so both are cleared; an old fade
    // would otherwise hide the new sprite early.
    Tween::KillAll(image.node());
    // Also restores the alpha that an earlier fade may have taken to 0.
    image.setColor(kWhite);
    UIAtlas::ShowAtOwnSize(image, sprite);
    // The sprite stands for 3 seconds and is gone after 3.15.
    Tween::Fade(image, 0, kFadeOutSeconds).With(Ease::linear).After(kComboShownSeconds).OnRealTime();
}

}  // namespace

void GameScene::ShowPause() {
    // Challenges have no pause button, so the calls from ShowRaceDisplays end here.
    if (inChallenge()) return;
    // The displays are shown again after every pause; without the removal one click would open
    // several panels.
    ccpause_CustomButton->onClick.RemoveAll(this);
    ccpause_CustomButton->onClick.Add(this, &GameScene::OnClickPause);
    ShowBtn(ccpause_CustomButton->node(), true, kPauseDelaySeconds);
}

void GameScene::HidePause() {
    // The handler goes before the button does, so a tap while it disappears opens nothing.
    ccpause_CustomButton->onClick.RemoveAll(this);
    ShowBtn(ccpause_CustomButton->node(), false);
}

void GameScene::ShowRaceDisplays() {
    // Handed over on each showing, because the host may have been replaced since the last one.
    mLevelInfo->host = mHost;
    mLevelInfo->Show();
    if (mBloodGroove) mBloodGroove->Show();
    ShowPause();
}

void GameScene::HideRaceDisplays() {
    mLevelInfo->Hide();
    if (mBloodGroove) mBloodGroove->Hide();
    HidePause();
}

void GameScene::ShowLevelTips() {
    if (!mCurrentLevel->tips) return;
    // Set before the banner is sized, since the width below is measured from this text.
    ccgameTips_Text->setText(mCurrentLevel->tips->text);

    Image& banner = *ccgameTipsNode_Image;
    banner.setColor(kTipsAlarm);
    banner.Tint(kWhite, kTipsBlinkSeconds).With(Ease::linear).Looping(kTipsBlinks).After(kTipsDelaySeconds);

    Rect& rect = banner.rect();
    const float room = banner.node().parent()->Get<Rect>().width();
    // Fits the text but not beyond the parent: a text of 500 gives 564, and a parent of 480 cuts
    // that to 480.
    rect.setSize({std::min(ccgameTips_Text->preferredWidth() + kTipsPadding, room), kTipsHeight});
    // Placed 250 to the right of its position, from where it bounces to x = 0.
    rect.setAnchoredPosition(rect.anchoredPosition() + Vec2(kTipsSlide, 0));
    rect.MoveAnchored(Tween::Axis::x, 0, kBounceSeconds).With(Ease::outBounce).After(kTipsDelaySeconds);

    Tween::Fade(*ccgameTipsNode_Group, 1, kTipsFadeInSeconds).After(kTipsDelaySeconds);
    // A new player keeps the tip until the first blow.
    if (ThemeManager::Instance().playTimes() == 0) return;
    // Both fades are set now and told apart by their delays: the first ends at 0.6 seconds, the
    // second begins at 8.
    Tween::Fade(*ccgameTipsNode_Group, 0, kFadeOutSeconds).With(Ease::linear).After(kTipsShownSeconds);
}

void GameScene::HideLevelTips() {
    // Stops a fade-in or fade-out that is still waiting, so the tip cannot come back after it was
    // hidden.
    Tween::KillAll(*ccgameTipsNode_Group);
    Tween::Fade(*ccgameTipsNode_Group, 0, kFadeOutSeconds).With(Ease::linear);
}

void GameScene::ShowCombKill(int comb) {
    const auto rows = CombKillTemplate::Lis();
    // Rows count from a combo of 1. With five rows, a combo of 1 takes index 0, and 8 is held at 5
    // and takes index 4. The table needs at least one row.
    const CombKillTemplate& row = *rows.at(std::clamp<size_t>(comb, 1, rows.size()) - 1);
    SampleSound2D::PlayEffect(row.soundKey);

    // Comes before the bounce, because Flash stops the tweens on the image and its node.
    Flash(*cccombKill_Image, row.icon);
    Rect& banner = cccombKill_Image->rect();
    banner.setAnchoredPosition({kComboFromX, banner.anchoredPosition().y});
    banner.MoveAnchored(Tween::Axis::x, kComboToX, kBounceSeconds).With(Ease::outBounce).OnRealTime();

    Flash(*cccombKillCount_Image, row.numbericon);
    Node& count = cccombKillCount_Image->node();
    count.setLocalScale(kComboCountSquashed);
    Tween::Scale(count, kOne, kBounceSeconds).With(Ease::outBounce).OnRealTime();
}

void GameScene::ShowRevengeBanner() {
    Node& banner = VeskUtils::Instantiate("Skeletal/revenge", &VeskUtils::RootCanvasNode());
    // The skin's name comes from the text table, so it follows the language.
    banner.Get<Animator>().setSkin(GameManager::GetText("@25001"));
    banner.DestroyAfter(kRevengeBannerSeconds);
}

}  // namespace rumble
