/*
 * Runs the settings page: three switches and a slider for sensitivity. Each switch starts from the
 * stored setting and reports a click to a small function that writes it back. The slider moves its
 * dot while the finger drags and stores the factor on release. Positions are local to the track,
 * and animations run on real time.
 */
#include "meta/settings/SettingDashboard.h"

#include "data/GameManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/platform/VeskApplication.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/UiHooks.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kTintSeconds = 0.3f;

// The dot travels from -210 to 210 around the middle of the track.
constexpr float kSliderReach = 210;
constexpr float kSliderSnap = 16;
const Color kTrackAtRest{0.5f, 0.5f, 0.5f, 1};
const Color kTrackHeld{0.65f, 0.65f, 0.65f, 1};

const Color kOpenColor = ColorFromBytes(255, 156, 0);
const Color kCloseColor = ColorFromBytes(108, 120, 180);
constexpr float kKnobReach = 40;
constexpr float kKnobSeconds = 0.15f;
constexpr float kKnobHeldOpacity = 0.5f;
const Vec3 kKnobSquashed{1.5f, 0.5f, 1};
constexpr std::string_view kSwitchSound = "1012";

void OnClickVibrationSwitch(bool isOpened) { VeskApplication::Instance().setIsTapticImpactOpened(isOpened); }
// Sound is kept as a mute flag, the reverse of the switch, so it is negated here and again when
// OnCreate reads it.
void OnClickMusicSwitch(bool isOpened) { SampleSound2D::setIsBackgroundMute(!isOpened); }
void OnClickSoundSwitch(bool isOpened) { SampleSound2D::setIsSoundEffectMute(!isOpened); }

}  // namespace

SettingDashboard& SettingDashboard::Create(Node& parent) {
    return VeskUtils::Instantiate("UI/Prefabs/SettingDashboard", &parent).Add<SettingDashboard>();
}

void SettingDashboard::OnCreate() {
    FillKeyedTexts(node());
    AddSwitch("vibrationNode", VeskApplication::Instance().IsTapticImpactOpened(), OnClickVibrationSwitch);
    AddSwitch("musicNode", !SampleSound2D::IsBackgroundMute(), OnClickMusicSwitch);
    AddSwitch("soundNode", !SampleSound2D::IsSoundEffectMute(), OnClickSoundSwitch);
    InitSlider();
}

void SettingDashboard::AddSwitch(std::string_view nodeName, bool isOpened, void (*apply)(bool)) {
    auto& added = node().Descendant(nodeName).Add<FunctionSwitch>();
    // This does not raise onClick, so showing the stored setting does not write it back.
    added.setIsOpened(isOpened);
    added.onClick.Add(apply);
}

void SettingDashboard::InitSlider() {
    ccsensitivity_Image->setColor(kTrackAtRest);
    // A factor of 0 puts the dot at -210, 0.5 in the middle and 1 at 210. OnTouchSensitivityEnd
    // holds the reverse of this formula, and the two must change together.
    ccsensitivityDot->setLocalPosition(
        {std::lerp(-kSliderReach, kSliderReach, GameManager::sensitivityFactor()), 0, 0});
    // The listener sits on the track, so a press beside the dot counts too and brings the dot
    // there.
    auto& finger = ccsensitivity_Image->node().Add<UIEvent>();
    finger.onPointerDown.Add(this, &SettingDashboard::OnTouchSensitivityBegin);
    finger.onDrag.Add(this, &SettingDashboard::OnDragSensitivity);
    finger.onPointerUp.Add(this, &SettingDashboard::OnTouchSensitivityEnd);
}

void SettingDashboard::OnTouchSensitivityBegin(const PointerEvent& event) {
    TintTrack(kTrackHeld);
    OnDragSensitivity(event);
}

void SettingDashboard::OnDragSensitivity(const PointerEvent& event) {
    const float x = Canvas::ScreenToLocal(ccsensitivity_Image->node(), event.position).x;
    // Near the middle the dot snaps to it, as the exact centre is hard to hit by finger: 10
    // becomes 0, while 16 stays. Beyond the ends it is held, so 300 becomes 210.
    ccsensitivityDot->setLocalPosition(
        {std::abs(x) < kSliderSnap ? 0 : std::clamp(x, -kSliderReach, kSliderReach), 0, 0});
}

void SettingDashboard::OnTouchSensitivityEnd(const PointerEvent& event) {
    TintTrack(kTrackAtRest);
    // Moves the dot to the point of release first, so that the stored factor has been through the
    // snap and the clamp.
    OnDragSensitivity(event);
    // Turns the position back into 0 to 1: -210 gives 0, 0 gives 0.5 and 105 gives 0.75.
    GameManager::setSensitivityFactor((ccsensitivityDot->localPosition().x / kSliderReach + 1) / 2);
}

void SettingDashboard::TintTrack(const Color& color) {
    // After a quick tap the tint of the press may still be running, and it would compete with the
    // one of the release.
    Tween::KillAll(*ccsensitivity_Image);
    ccsensitivity_Image->Tint(color, kTintSeconds).With(Ease::linear).OnRealTime();
}

void SettingDashboard::FunctionSwitch::OnCreate() {
    auto& finger = mSwitchBackground->node().Add<UIEvent>();
    finger.onPointerDown.Add(this, &FunctionSwitch::OnTouchSwitchBegin);
    finger.onPointerUp.Add(this, &FunctionSwitch::OnTouchSwitchEnd);
    finger.onClick.Add(this, &FunctionSwitch::OnClickSwitch);
}

void SettingDashboard::FunctionSwitch::setIsOpened(bool opened) {
    mIsOpened = opened;
    mDot->node().setLocalPosition({knobX(), 0, 0});
    mSwitchBackground->setColor(trackColor());
}

void SettingDashboard::FunctionSwitch::OnTouchSwitchBegin(const PointerEvent&) { mDot->setOpacity(kKnobHeldOpacity); }

void SettingDashboard::FunctionSwitch::OnTouchSwitchEnd(const PointerEvent&) { mDot->setOpacity(1); }

void SettingDashboard::FunctionSwitch::OnClickSwitch(const PointerEvent&) {
    mIsOpened = !mIsOpened;
    // Slide takes its goal and colour from mIsOpened, so the flag has to be flipped before.
    Slide();
    // The setting changes first, so that the feedback obeys it.
    onClick(mIsOpened);
    SampleSound2D::PlayEffect(kSwitchSound);
    VeskApplication::Instance().TapticImpact(TapticImpactType::Medium);
}

void SettingDashboard::FunctionSwitch::Slide() {
    Node& knob = mDot->node();
    // Completed, not killed: a squash cut off halfway would leave the knob misshapen, and the next
    // one would start from that shape.
    Tween::CompleteAll(knob);
    Tween::CompleteAll(*mSwitchBackground);
    Tween::MoveLocal(knob, Tween::Axis::x, knobX(), kKnobSeconds).With(Ease::inOutSine).OnRealTime();
    // Half the time for each of two loops, out and back, so the knob regains its shape as it
    // arrives: 2 * 0.075 s = 0.15 s.
    const Tween squash = Tween::Scale(knob, kKnobSquashed, kKnobSeconds / 2).With(Ease::inOutSine);
    squash.Looping(2, Tween::Loop::backAndForth).OnRealTime();
    mSwitchBackground->Tint(trackColor(), kTintSeconds).With(Ease::linear).OnRealTime();
}

float SettingDashboard::FunctionSwitch::knobX() const { return mIsOpened ? kKnobReach : -kKnobReach; }

Color SettingDashboard::FunctionSwitch::trackColor() const { return mIsOpened ? kOpenColor : kCloseColor; }

}  // namespace rumble
