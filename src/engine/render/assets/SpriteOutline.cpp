#include "engine/render/assets/SpriteOutline.h"

#include <numbers>

namespace rumble {
namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// How far a hole must reach from the middle, along u and v, for the pixels that it spares to outweigh the triangles
/// round it.
constexpr float kLeastHole = 0.1f;

/// How far from the middle a point is, by the measure whose circles are regular octagons: the larger of its reaches
/// along u and v and along the diagonals.
float OctagonalDistance(Vec2 offset) {
    const Vec2 along = glm::abs(offset);
    return std::max({along.x, along.y, (along.x + along.y) / std::numbers::sqrt2_v<float>});
}

}  // namespace

SpriteOutline SpriteOutline::Of(const Picture& picture) {
    const Vec2 texel = 1.0f / Vec2(picture.size);
    // No point of a pixel is nearer the middle, by that measure, than its centre less this.
    const float pixelReach = std::max(texel.x, texel.y) / std::numbers::sqrt2_v<float>;
    SpriteOutline outline;
    Reach& reach = outline.mReach;
    reach.u = reach.v = reach.sum = reach.difference = Vec2(INFINITY, -INFINITY);
    const auto extend = [](Vec2& extent, float least, float most) {
        extent = {std::min(extent.x, least), std::max(extent.y, most)};
    };
    float hole = 0.5f;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.at({x, y}).a == 0) continue;
            // Each pixel fills the square from its lower corner to its upper one.
            const Vec2 low = Vec2(x, y) * texel;
            const Vec2 high = low + texel;
            extend(reach.u, low.x, high.x);
            extend(reach.v, low.y, high.y);
            extend(reach.sum, low.x + low.y, high.x + high.y);
            extend(reach.difference, low.x - high.y, high.x - low.y);
            hole = std::min(hole, OctagonalDistance((low + high) / 2.0f - kMiddle) - pixelReach);
        }
    }
    outline.mEmpty = reach.u.x > reach.u.y;
    outline.mHole = !outline.mEmpty && hole > kLeastHole ? hole : 0;
    return outline;
}

const SpriteOutline& SpriteOutline::Square() {
    static const SpriteOutline kSquare;
    return kSquare;
}

SpriteOutline::Reach SpriteOutline::Reach::Grown(float margin) const {
    // A point within `margin` of the shape along both u and v moves u + v and u - v by up to twice that.
    const Vec2 out(-margin, margin);
    return {u + out, v + out, sum + 2.0f * out, difference + 2.0f * out};
}

SpriteOutline::Reach SpriteOutline::Reach::Within(const Reach& other) const {
    const auto both = [](Vec2 first, Vec2 second) {
        return Vec2(std::max(first.x, second.x), std::min(first.y, second.y));
    };
    return {both(u, other.u), both(v, other.v), both(sum, other.sum), both(difference, other.difference)};
}

SpriteOutline::Corners8 SpriteOutline::Reach::Corners() const {
    const float left = u.x;
    const float right = u.y;
    const float bottom = v.x;
    const float top = v.y;
    // The diagonal sides cut the box's corners, or meet them.
    const float sumLeast = std::max(left + bottom, sum.x);
    const float sumMost = std::min(right + top, sum.y);
    const float differenceLeast = std::max(left - top, difference.x);
    const float differenceMost = std::min(right - bottom, difference.y);
    return {Vec2(sumLeast - bottom, bottom),
            Vec2(differenceMost + bottom, bottom),
            Vec2(right, right - differenceMost),
            Vec2(right, sumMost - right),
            Vec2(sumMost - top, top),
            Vec2(differenceLeast + top, top),
            Vec2(left, left - differenceLeast),
            Vec2(left, sumLeast - left)};
}

SpriteOutline::Reach SpriteOutline::Drawn(float margin) const { return mReach.Grown(margin).Within({}); }

SpriteOutline::Corners8 SpriteOutline::Corners(float margin) const { return Drawn(margin).Corners(); }

std::optional<SpriteOutline::Corners8> SpriteOutline::HoleCorners(float margin) const {
    if (mHole - margin < kLeastHole) return std::nullopt;
    const float diagonal = mHole * std::numbers::sqrt2_v<float>;
    const Reach hole{.u = kMiddle.x + Vec2(-mHole, mHole),
                     .v = kMiddle.y + Vec2(-mHole, mHole),
                     .sum = kMiddle.x + kMiddle.y + Vec2(-diagonal, diagonal),
                     .difference = kMiddle.x - kMiddle.y + Vec2(-diagonal, diagonal)};
    // Within the shape drawn round it, so that the two are joined by the triangles between their sides.
    return hole.Grown(-margin).Within(Drawn(margin)).Corners();
}

}  // namespace rumble
