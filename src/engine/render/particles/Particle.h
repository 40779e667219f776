#pragma once

#include "engine/core/math/Math.h"

namespace rumble {

/// Position and velocity are in its system's space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    /// Seconds since its birth.
    float age = 0;
    float lifetime = 0;
    float size = 0;
    /// Degrees at birth, and degrees a second.
    float angle = 0;
    float spin = 0;
    Color color{1};
};

}  // namespace rumble
