#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace rumble {

/// All that lies within a radius of a line: a limb from its joint to the next, or a standing figure.
class CapsuleCollider final : public Collider {
public:
    /// "from", "to" (the centres of the two caps), "radius".
    void Read(Fields& fields) override;

private:
    Physics::Shape MakeShape(const Vec3& scale) const override;

    Vec3 mFrom{0};
    Vec3 mTo{0};
    std::optional<float> mRadius;
};

}  // namespace rumble
