#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

namespace rumble {

namespace Physics {
class Link;
}

/// Pins a bone's rigid body, at the bone's origin, to the nearest rigid body above it. It holds while both are
/// simulated, and costs nothing before. Its limits count from the pose that the template gives.
class RagdollJoint final : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    /// "axis" (along the bone, in its space), "swing" and "twist" (degrees to either side).
    void Read(Fields& fields) override;

private:
    friend class Physics::Link;

    Vec3 mAxis = kUp;
    float mSwing = 45;
    float mTwist = 20;
    /// The bone's rotation in the space of the body above.
    Quat mRest = kUnrotated;
};

}  // namespace rumble
