#pragma once

#include "engine/render/assets/Picture.h"

#include <array>
#include <optional>

namespace rumble {

/// The eight-sided shape, its sides along u and v and at 45 degrees to them, that holds every pixel of a picture that
/// is not clear, and the one round the middle that holds none, if the picture is a ring. A particle drawn as the
/// shape, less its hole, rather than as its square blends over fewer pixels, and blending them is most of what a
/// particle costs.
class SpriteOutline {
public:
    using Corners8 = std::array<Vec2, 8>;

    /// The whole square.
    SpriteOutline() = default;
    static SpriteOutline Of(const Picture& picture);
    static const SpriteOutline& Square();

    /// Whether the picture is clear all over.
    bool empty() const { return mEmpty; }
    /// Whether the picture may be drawn with a hole in its middle.
    bool ringed() const { return mHole > 0; }
    /// The corners in the picture's coordinates, in turn round the edge from the left end of the lowest side, with
    /// every side moved out by `margin` and then kept within the square. Corners may repeat.
    Corners8 Corners(float margin) const;
    /// The hole's corners, in the same turn as `Corners`, with every side moved in by `margin`: none where that
    /// leaves too small a hole to be worth the triangles round it.
    std::optional<Corners8> HoleCorners(float margin) const;

private:
    // How far a shape reaches along u, v, u + v and u - v: the least, then the most.
    struct Reach {
        Vec2 u{0, 1};
        Vec2 v{0, 1};
        Vec2 sum{0, 2};
        Vec2 difference{-1, 1};

        Reach Grown(float margin) const;
        Reach Within(const Reach& other) const;
        Corners8 Corners() const;
    };

    /// The shape with its sides moved out by `margin`, within the square.
    Reach Drawn(float margin) const;

    Reach mReach;
    /// How far the hole reaches from the middle along u and v; 0 where there is none.
    float mHole = 0;
    bool mEmpty = false;
};

}  // namespace rumble
