#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

// Space is +x right, +y up, +z forward, in metres. Angles are degrees.
namespace rumble {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and opacity from 0 to 1, in sRGB.
using Color = glm::vec4;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kUnrotated{1, 0, 0, 0};
inline const Color kWhite{1, 1, 1, 1};

inline Color ColorFromBytes(int red, int green, int blue, int opacity = 255) {
    return Color(red, green, blue, opacity) / 255.0f;
}

/// A product or sum worked out in 64 bits, held to what an int can hold, as amounts of coins and gems are.
inline int HeldToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Like every blend here, holds its factor within 0 to 1.
inline float Lerp(float from, float to, float factor) { return from + (to - from) * Clamp01(factor); }

template <int N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float factor) {
    return from + (to - from) * Clamp01(factor);
}

inline Quat Slerp(const Quat& from, const Quat& to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

/// Where `value` lies between the two, or 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
inline float LengthSquared(const Vec3& vector) { return glm::dot(vector, vector); }
float AngleBetween(const Vec3& first, const Vec3& second);

/// The same angle within -180 to 180.
float SignedAngle(float degrees);

/// Turns about z, then x, then y. Positive x pitches the nose down, positive y turns right.
Quat FromEuler(const Vec3& degrees);
/// The inverse of `FromEuler`, each angle within 0 to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AboutAxis(const Vec3& axis, float degrees);
/// The shortest turn that takes one direction to the other.
Quat TurnBetween(const Vec3& from, const Vec3& to);
/// The rotation whose +z is `forward` and whose +y is as near to `up` as that allows.
Quat Facing(const Vec3& forward, const Vec3& up = kUp);

/// A position, rotation and scale.
struct Placement {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};

    Mat4 matrix() const;
};

/// An axis-aligned box; empty until it encloses something.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }

    void Enclose(const Vec3& point);
    void Enclose(const Bounds& other);
    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace rumble
