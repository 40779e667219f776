#pragma once

#include "engine/core/math/Math.h"

namespace rumble {

/// The curve of the world: a point moves by the square of how far down the road it is from the camera.
/// "Shaders/Common" does the same to every vertex.
struct Bend {
    /// What the shader globals ask for, as seen from `eye`.
    static Bend From(const Vec3& eye);

    Vec3 OffsetAt(float z) const;
    /// A box around all that was in `bounds` before the bend.
    Bounds Applied(const Bounds& bounds) const;

    /// In x and y, for each square metre.
    Vec2 rate{0, 0};
    float startZ = 0;
};

}  // namespace rumble
