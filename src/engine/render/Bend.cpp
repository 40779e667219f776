/*
 * Turns shader globals into a sideways and vertical offset that grows with the square of the
 * distance ahead of the eye, and widens bounds to match.
 */
#include "engine/render/Bend.h"

#include "engine/render/ShaderGlobals.h"

namespace rumble {
namespace {

// The metres that one unit of each global moves a point 100 m ahead.
constexpr float kTurnMetres = 60;
constexpr float kFallMetres = 0.5f;
constexpr float kHillMetres = 10;
constexpr float kAheadMetres = 100;

}  // namespace

Bend Bend::From(const Vec3& eye) {
    using namespace ShaderGlobals;
    const Vec2 offset{GetFloat(kCurveX) * kTurnMetres,
                      GetFloat(kCurveY) * kFallMetres + GetFloat(kCurveZ) * kHillMetres};
    // With a turn of 1, the rate is 60 / 10000 = 0.006, which moves a point 15 m at 50 m ahead.
    return {offset / (kAheadMetres * kAheadMetres), eye.z};
}

Vec3 Bend::OffsetAt(float z) const {
    const float ahead = std::max(0.0f, z - startZ);
    return {rate * ahead * ahead, 0};
}

Bounds Bend::Applied(const Bounds& bounds) const {
    // The offset never turns back as z grows, so its values at the two ends bound all between.
    const Vec3 near = OffsetAt(bounds.min.z);
    const Vec3 far = OffsetAt(bounds.max.z);
    return {bounds.min + glm::min(near, far), bounds.max + glm::max(near, far)};
}

}  // namespace rumble
