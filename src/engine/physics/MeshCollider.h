#pragma once

#include "engine/physics/Collider.h"

namespace rumble {

/// The convex hull of the node's meshes, or of given points.
class MeshCollider final : public Collider {
public:
    /// "points".
    void Read(Fields& fields) override;

private:
    Physics::Shape MakeShape(const Vec3& scale) const override;

    std::vector<Vec3> mPoints;
};

}  // namespace rumble
