/*
 * Eases the camera towards a point worked out from the target's position on each frame.
 */
#include "race/camera/FollowCamera.h"

#include "engine/core/time/Clock.h"
#include "engine/scene/Fields.h"

namespace rumble {

void FollowCamera::Read(Fields& fields) {
    fields("horizontalFactor", horizontalFactor);
    fields("smoothness", smoothness);
}

void FollowCamera::OnCreate() { mInitialOffset = node().position(); }

void FollowCamera::OnFrame() {
    if (!Target) return;
    // With a factor of 0.1, a target at x 2 asks for x 1.8 plus the offset.
    const Vec3 desired = Target->position() * Vec3(1 - horizontalFactor, 1, 1) + mInitialOffset;
    node().setPosition(Lerp(node().position(), desired, Clock::realDelta() * smoothness));
}

}  // namespace rumble
