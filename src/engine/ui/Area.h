#pragma once

#include "engine/core/math/Math.h"

namespace rumble {

/// An upright rectangle, from its bottom left to its top right.
struct Area {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Area Nothing() { return {Vec2(INFINITY), Vec2(-INFINITY)}; }
    static Area Everything() { return {Vec2(-INFINITY), Vec2(INFINITY)}; }

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) / 2.0f; }
    bool empty() const { return min.x >= max.x || min.y >= max.y; }

    /// The point that lies `share` of the way from `min` to `max`.
    Vec2 At(Vec2 share) const { return min + size() * share; }
    Area Part(const Area& shares) const { return {At(shares.min), At(shares.max)}; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    Area Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Joined(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The box around this one after `matrix` has moved it, seen along z.
    Area Transformed(const Mat4& matrix) const {
        const Vec2 middle = matrix * Vec4(center(), 0, 1);
        const Vec2 half = (glm::abs(Vec2(matrix[0])) * size().x + glm::abs(Vec2(matrix[1])) * size().y) / 2.0f;
        return {middle - half, middle + half};
    }

    bool operator==(const Area&) const = default;
};

/// The nine places of a rectangle that templates can name.
enum class Spot { bottomLeft, bottom, bottomRight, left, center, right, topLeft, top, topRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 ShareOf(Spot spot) { return Vec2(static_cast<int>(spot) % 3, static_cast<int>(spot) / 3) / 2.0f; }

}  // namespace rumble
