/*
 * Creates an overlay for one urgent task, counts race events against its goal, and finally reports
 * and pays it. Init has to run before anything else, since it fills the optional task that the
 * other calls dereference. Events then come in through Excute, which redraws the count and stamps
 * the panel when the goal is reached. Reporting and paying are separate calls, and only paying is
 * guarded against repeats.
 */
#include "race_ui/displays/UrgentTaskPanel.h"

#include "data/GameManager.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/UIAtlas.h"
#include "framework/ui/UiHooks.h"
#include "race_ui/displays/Gauges.h"
#include "race_ui/displays/Overlay.h"

namespace rumble {
namespace {

/// In widths of the texture a second.
constexpr float kUpperFlow = 2;
constexpr float kLowerFlow = -3;
constexpr float kBannerOffScreen = 1200;
constexpr float kBannerShownSeconds = 2;
constexpr float kMoveSeconds = 0.3f;
const Vec3 kCountSwingDegrees{0, 0, 16};
constexpr float kCountSwingSeconds = 1;
constexpr float kDoneHeight = 200;
constexpr float kStampSeconds = 0.6f;

}  // namespace

UrgentTaskPanel& UrgentTaskPanel::Create(const UrgentTaskTemplate& row) {
    auto& panel = CreateOverlay<UrgentTaskPanel>("UI/Prefabs/UrgentTaskPanel");
    panel.Init(row);
    return panel;
}

void UrgentTaskPanel::Init(const UrgentTaskTemplate& row) {
    FillKeyedTexts(node());
    FlowEffect(*ccline1_RawImage, kUpperFlow);
    FlowEffect(*ccline2_RawImage, kLowerFlow);
    mUrgentTask.emplace(row);
    ccdesc_Text->setText(mUrgentTask->description());
    ccicon_Image->setSprite(UIAtlas::GetSprite(row.icon));
    ccprogress_Text->setText(mUrgentTask->progress());
    PassBanner();
}

// Each loop carries on from where the last one ended, so the texture does not jump back: at speed
// 2 and a start of 0, x goes 0 to 2, then 2 to 4.
void UrgentTaskPanel::FlowEffect(RawImage& line, float speed) {
    const Vec4 to{speed, 0, line.uv().z, line.uv().w};
    const Tween flow = Tween::Property(line, &RawImage::uv, &RawImage::setUv, to, 1);
    flow.With(Ease::linear).Looping(Tween::kForever, Tween::Loop::incremental);
}

void UrgentTaskPanel::PassBanner() {
    Rect& banner = *ccentry_Rect;
    banner.setAnchoredPosition(banner.anchoredPosition() - Vec2(kBannerOffScreen, 0));
    banner.MoveAnchored(Tween::Axis::x, 0, kMoveSeconds).With(Ease::outSine);
    const Tween leave = banner.MoveAnchored(Tween::Axis::x, kBannerOffScreen, kMoveSeconds).With(Ease::inSine);
    // The corner thumbnail grows only once the banner has left. The banner's node is destroyed
    // then, so this cannot be played a second time.
    leave.After(kBannerShownSeconds).Then([this] {
        Tween::Scale(ccthumbnail_Rect->node(), kOne, kMoveSeconds).With(Ease::outBack);
        ccentry_Rect->node().Destroy();
    });
}

void UrgentTaskPanel::Excute(UrgentTaskType type) {
    if (!mUrgentTask->Excute(type)) return;
    // Ends a swing still under way, so that quick events in a row do not leave the text tilted.
    Tween::CompleteAll(ccprogress_Text->node());
    Tween::PunchRotation(ccprogress_Text->node(), kCountSwingDegrees, kCountSwingSeconds);
    ccprogress_Text->setText(mUrgentTask->progress());
    if (completed()) StampDone();
}

void UrgentTaskPanel::StampDone() {
    ccprogress_Text->node().setActive(false);
    Tween::Property(*ccthumbnail_Rect, &Rect::height, &Rect::setHeight, kDoneHeight, kMoveSeconds).With(Ease::outBack);
    Tween::Fade(*ccgetted_Image, 1, kQuickFadeSeconds).After(kMoveSeconds);
    Tween::Scale(ccgetted_Image->node(), kOne, kStampSeconds).With(Ease::outBounce).After(kMoveSeconds);
}

void UrgentTaskPanel::TakeRewards() {
    const UrgentTaskTemplate& row = mUrgentTask->templateRow();
    ccthumbnail_Rect->node().setActive(false);
    // A task at 2 of 5 reports 0.4; the cast avoids whole-number division, and the lower bound of
    // 1 a division by zero.
    const double share = completed() ? 1 : static_cast<double>(mUrgentTask->instanceValue()) / std::max(row.value, 1);
    GameManager::Track("gt_urgent_task", {{"result", completed() ? "success" : "fail"},
                                          {"percentage", share},
                                          {"percentage_desc", mUrgentTask->progress()}});
}

void UrgentTaskPanel::PayRewards() {
    // The order matters: asking before completion returns without setting mPaid, so a later call
    // can still pay.
    if (!completed() || std::exchange(mPaid, true)) return;
    GameManager::FlyGemFrom(ccthumbnail_Rect->node());
    GameManager::AddGem(mUrgentTask->templateRow().gemRewardCount, "UrgentTask");
}

}  // namespace rumble
