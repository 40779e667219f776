#include "engine/render/assets/SpriteOutline.h"

namespace rumble {

SpriteOutline SpriteOutline::Of(const Picture& picture) {
    const Vec2 texel = 1.0f / Vec2(picture.size);
    SpriteOutline outline;
    outline.mU = outline.mV = outline.mSum = outline.mDifference = Vec2(INFINITY, -INFINITY);
    const auto reach = [](Vec2& extent, float least, float most) {
        extent = {std::min(extent.x, least), std::max(extent.y, most)};
    };
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.at({x, y}).a == 0) continue;
            // Each pixel fills the square from its lower corner to its upper one.
            const Vec2 low = Vec2(x, y) * texel;
            const Vec2 high = low + texel;
            reach(outline.mU, low.x, high.x);
            reach(outline.mV, low.y, high.y);
            reach(outline.mSum, low.x + low.y, high.x + high.y);
            reach(outline.mDifference, low.x - high.y, high.x - low.y);
        }
    }
    outline.mEmpty = outline.mU.x > outline.mU.y;
    return outline;
}

const SpriteOutline& SpriteOutline::Square() {
    static const SpriteOutline kSquare;
    return kSquare;
}

std::array<Vec2, 8> SpriteOutline::Corners(float margin) const {
    const float left = std::max(0.0f, mU.x - margin);
    const float right = std::min(1.0f, mU.y + margin);
    const float bottom = std::max(0.0f, mV.x - margin);
    const float top = std::min(1.0f, mV.y + margin);
    // A point within `margin` of the shape along both u and v moves u + v and u - v by up to twice that.
    const float sumLeast = std::max(left + bottom, mSum.x - 2 * margin);
    const float sumMost = std::min(right + top, mSum.y + 2 * margin);
    const float differenceLeast = std::max(left - top, mDifference.x - 2 * margin);
    const float differenceMost = std::min(right - bottom, mDifference.y + 2 * margin);
    return {Vec2(sumLeast - bottom, bottom),
            Vec2(differenceMost + bottom, bottom),
            Vec2(right, right - differenceMost),
            Vec2(right, sumMost - right),
            Vec2(sumMost - top, top),
            Vec2(differenceLeast + top, top),
            Vec2(left, left - differenceLeast),
            Vec2(left, sumLeast - left)};
}

}  // namespace rumble
