/*
 * Builds rotations, angles and boxes on top of glm. Directions pass through Normalized, which
 * turns a vector too short to have a direction into exact zero, and the rotation makers test for
 * that zero or let it fall through to no turn. Angles are degrees at the interface and radians
 * inside.
 */
#include "engine/core/math/Math.h"

namespace rumble {
namespace {

constexpr float kShortestDirection = 1e-6f;

// Expects an angle from -180 to 180, as atan2 gives: -90 becomes 270, while -0.00005 becomes 0.
float WithinFullTurn(float degrees) {
    // Rounding noise just below zero must read as 0, not as 359.9999.
    constexpr float kNoiseDegrees = 1e-4f;
    return degrees < -kNoiseDegrees ? degrees + 360 : std::max(degrees, 0.0f);
}

// The helper axis must not be nearly parallel to the vector, or the cross product would vanish;
// hence the switch to up when the vector lies close to z.
Vec3 AnyPerpendicular(const Vec3& unit) {
    return glm::normalize(glm::cross(unit, std::abs(unit.z) < 0.9f ? kForward : kUp));
}

}  // namespace

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : kZero;
}

// Needs no unit vectors, and keeps its precision near 0 and 180 degrees, where an arc cosine loses
// it.
float AngleBetween(const Vec3& first, const Vec3& second) {
    return glm::degrees(std::atan2(glm::length(glm::cross(first, second)), glm::dot(first, second)));
}

float SignedAngle(float degrees) { return std::remainder(degrees, 360.0f); }

Quat AboutAxis(const Vec3& axis, float degrees) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kUnrotated : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
    const bool vertical = level < 1e-4f;
    const Vec3 angles = glm::degrees(Vec3(
        std::atan2(-axes[2].y, level), vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
        vertical ? 0 : std::atan2(axes[0].y, axes[1].y)));
    return {WithinFullTurn(angles.x), WithinFullTurn(angles.y), WithinFullTurn(angles.z)};
}

Quat TurnBetween(const Vec3& from, const Vec3& to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    const float cosine = glm::dot(start, end);
    // For opposite directions the quaternion below would shrink to zero and could not be
    // normalized, so a half turn about any perpendicular axis stands in.
    if (cosine < -1 + kShortestDirection) return AboutAxis(AnyPerpendicular(start), 180);
    // Normalizing halves the angle, as a quaternion needs: at 90 degrees the real part is 1 of a
    // length of 1.414, which is the cosine of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(start, end)));
}

Quat Facing(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(glm::cross(up, z));
    // Forward is zero or parallel to up, so up cannot settle the roll. A zero forward ends as no
    // rotation.
    if (x == kZero) return TurnBetween(kForward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Placement::matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

void Bounds::Enclose(const Vec3& point) { Enclose(Bounds{point, point}); }

void Bounds::Enclose(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinities of an empty box would turn into NaN below.
    if (empty()) return {};
    const Vec3 half = size() / 2.0f;
    const Vec3 middle = matrix * Vec4(center(), 1);
    // Absolute columns add up the farthest reach of the corners along each axis without visiting
    // all eight: half sizes of 1, turned 45 degrees about y, reach 1.414 along x and z.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {middle - reach, middle + reach};
}

}  // namespace rumble
