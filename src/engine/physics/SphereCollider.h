/*
 * A sphere collider whose radius is optional, so that an unset one can be told from any number.
 */
#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace rumble {

class SphereCollider final : public Collider {
public:
    /// "center", "radius".
    void Read(Fields& fields) override;

private:
    Physics::Shape MakeShape(const Vec3& scale) const override;

    Vec3 mCenter{0};
    std::optional<float> mRadius;
};

}  // namespace rumble
