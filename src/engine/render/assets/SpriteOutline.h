#pragma once

#include "engine/render/assets/Picture.h"

#include <array>

namespace rumble {

/// The eight-sided shape, its sides along u and v and at 45 degrees to them, that holds every pixel of a picture that
/// is not clear. A particle drawn as it rather than as its square blends over fewer pixels, and blending them is most
/// of what a particle costs.
class SpriteOutline {
public:
    /// The whole square.
    SpriteOutline() = default;
    static SpriteOutline Of(const Picture& picture);
    static const SpriteOutline& Square();

    /// Whether the picture is clear all over.
    bool empty() const { return mEmpty; }
    /// The corners in the picture's coordinates, in turn round the edge, with every side moved out by `margin` and
    /// then kept within the square. Corners may repeat.
    std::array<Vec2, 8> Corners(float margin) const;

private:
    // How far the shape reaches along u, v, u + v and u - v: the least, then the most.
    Vec2 mU{0, 1};
    Vec2 mV{0, 1};
    Vec2 mSum{0, 2};
    Vec2 mDifference{-1, 1};
    bool mEmpty = false;
};

}  // namespace rumble
