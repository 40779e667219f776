#pragma once

#include "engine/core/math/Math.h"

namespace rumble {

/// Where a figure looks and reaches in this frame, in world space. A weight of 0 leaves the animation alone.
struct Aim {
    struct Look {
        Vec3 position{0};
        float weight = 0;
        /// The share of the turn that the body makes, and the share of the rest that the head makes.
        float body = 0;
        float head = 1;
    };

    struct Reach {
        Vec3 position{0};
        float weight = 0;
    };

    Look look;
    Reach leftHand;
    Reach rightHand;
};

/// Inherited by a component that aims the figure of the `Animator` on its node. The animator
/// looks for one when it starts.
class Aiming {
public:
    /// Every frame, after the clips have posed the figure. `aim` arrives empty.
    virtual void OnAim(Aim& aim) = 0;

protected:
    ~Aiming() = default;
};

}  // namespace rumble
