/*
 * Tracks a press with one flag and keeps the button's opacity in step with it. Pointer down sets
 * the flag, dragging off clears it, dragging back sets it again, and a release clicks only while
 * it is set. Enabling and disabling go through Rest, which also drops a press under way. A
 * separate countdown delays the advert report.
 */
#include "framework/ui/CustomButton.h"

#include "engine/core/time/Clock.h"
#include "engine/ui/Group.h"
#include "framework/platform/VeskApplication.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/Fades.h"

namespace rumble {
namespace {

constexpr float kDisabledOpacity = 0.6f;
/// A button that only flashed by does not count as shown.
constexpr float kShownAfterSeconds = 0.6f;
constexpr std::string_view kClickSound = "1012";

}  // namespace

void CustomButton::Read(Fields& fields) {
    fields("NeedClickUpSound", mNeedClickUpSound);
    if (std::string name; fields("adTrack", name)) {
        const std::optional<eAdsTag> tag = UiHooks::current().advertTagNamed(name);
        if (!tag) throw Error("\"{}\" is no advert placement", name);
        mAdTrack = *tag;
    }
}

void CustomButton::SetAdsTag(eAdsTag adsTag) {
    mAdTrack = adsTag;
    mDelayTrackAd = kShownAfterSeconds;
}

void CustomButton::OnActivate() {
    Rest(1);
    mDelayTrackAd = kShownAfterSeconds;
}

void CustomButton::OnDeactivate() { Rest(kDisabledOpacity); }

void CustomButton::OnFrame() {
    if (!mDelayTrackAd) return;
    *mDelayTrackAd -= Clock::realDelta();
    if (*mDelayTrackAd >= 0) return;
    // Emptied before the hook runs, so a SetAdsTag made from inside it starts a countdown that is
    // kept.
    mDelayTrackAd.reset();
    if (mAdTrack != eAdsTag{}) UiHooks::current().advertButtonShown(mAdTrack);
}

void CustomButton::OnPointerUp(const PointerEvent&) {
    if (!mTouched) return;
    // Released first, so that a handler that fails or disables the button leaves it in order.
    Untouch();
    onClick();
    if (mNeedClickUpSound) SampleSound2D::PlayEffect(kClickSound);
    VeskApplication::Instance().TapticImpact(TapticImpactType::Medium);
}

bool CustomButton::IsInButton(const PointerEvent& event) {
    // The hovered node may be a child of the pressed one, such as its label. With nothing under
    // the finger this is false.
    return event.hovered && event.pressed && event.hovered->IsWithin(*event.pressed);
}

Group& CustomButton::group() const { return node().GetOrAdd<Group>(); }

void CustomButton::Touch() {
    // OnDrag calls this repeatedly, so only a change of the flag starts a fade and a tap of
    // haptics.
    if (std::exchange(mTouched, true)) return;
    FadeForPress(group(), true);
    VeskApplication::Instance().TapticImpact(TapticImpactType::Light);
}

void CustomButton::Untouch() {
    if (std::exchange(mTouched, false)) FadeForPress(group(), false);
}

void CustomButton::Rest(float opacity) {
    // A press fade still running would overwrite the opacity set next.
    Tween::KillAll(group());
    group().setOpacity(opacity);
    mTouched = false;
}

}  // namespace rumble
