/*
 * Moves the content along one axis, by the finger during a drag and by its own speed afterwards.
 * OnDrag() sets the position directly, while OnLateFrame() measures the speed that Coast() takes
 * over once mDragging is cleared. Both go through Overshoot(), which gives the signed distance
 * past the nearer end, or zero in between.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/NamedPart.h"

namespace rumble {
namespace {

/// The furthest that a finger can pull the content past an end.
constexpr float kLongestStretch = 200;
constexpr float kFrictionPerSecond = 2.5f;
constexpr float kFrictionPastEndPerSecond = 30;
constexpr float kSpringPerSecond = 12;
/// How fast the measured speed follows the finger's.
constexpr float kSpeedResponsePerSecond = 25;
constexpr float kRestingSpeed = 5;
constexpr float kRestingOvershoot = 0.1f;

float Remaining(float ratePerSecond, float seconds) { return std::exp(-ratePerSecond * seconds); }

}  // namespace

void ScrollView::OnDragBegin(const PointerEvent& event) {
    mDragging = true;
    mSpeed = 0;
    // Otherwise the first frame would count all movement since the last drag as speed.
    mLastPosition = position();
    mGrip = position() - Along(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!mDragging) return;
    const float wanted = mGrip + Along(event);
    const float over = Overshoot(wanted);
    // Past an end the content moves at half the finger's pace at first, then ever less: 400 too
    // far shows as 400 * 200 / 800 = 100, and 200 is never reached.
    setPosition(wanted - over + over * kLongestStretch / (std::abs(over) + 2 * kLongestStretch));
}

void ScrollView::Read(Fields& fields) {
    ReadPart(fields, "content", mContent, node(), "Content");
    if (bool horizontal = false; fields("horizontal", horizontal) && horizontal) mAxis = 0;
}

void ScrollView::OnLateFrame() {
    const float seconds = Clock::realDelta();
    if (seconds <= 0) return;
    if (!mDragging) return Coast(seconds);
    const float speed = (position() - std::exchange(mLastPosition, position())) / seconds;
    // The old speed keeps a share that depends on time and not on the number of frames: about 0.61
    // after 0.02 seconds.
    mSpeed = Lerp(speed, mSpeed, Remaining(kSpeedResponsePerSecond, seconds));
}

void ScrollView::Coast(float seconds) {
    const float moved = position() + mSpeed * seconds;
    const float over = Overshoot(moved);
    if (mSpeed == 0 && over == 0) return;
    mSpeed *= Remaining(over == 0 ? kFrictionPerSecond : kFrictionPastEndPerSecond, seconds);
    if (std::abs(mSpeed) < kRestingSpeed) mSpeed = 0;
    // The pull back only ever takes a share of the rest, so the last 0.1 is skipped to let the
    // content come to rest.
    setPosition(moved - over + (std::abs(over) < kRestingOvershoot ? 0 : over * Remaining(kSpringPerSecond, seconds)));
}

float ScrollView::position() const { return mContent->node().localPosition()[mAxis]; }

void ScrollView::setPosition(float position) {
    Vec3 local = mContent->node().localPosition();
    local[mAxis] = position;
    mContent->node().setLocalPosition(local);
}

float ScrollView::Along(const PointerEvent& event) const {
    // Measured in the parent's space, because the content's own space moves with the drag.
    return Canvas::ScreenToLocal(*mContent->node().parent(), event.position)[mAxis];
}

/// How far past an end the content would be at a position.
float ScrollView::Overshoot(float position) const {
    const Area view = mContent->node().parent()->Get<Rect>().area();
    const Area content = mContent->area();
    // Here the upper edges meet, and at highest the lower ones. A view from -350 to 350 and
    // content from -900 to 0 give positions from 350 to 550.
    const float lowest = (view.max - content.max)[mAxis];
    const float highest = (view.min - content.min)[mAxis];
    if (lowest > highest) return position - (mAxis == 0 ? highest : lowest);
    return position - std::clamp(position, lowest, highest);
}

}  // namespace rumble
