#pragma once

#include "engine/physics/detail/Convert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <memory>
#include <vector>

namespace rumble::Physics {

/// A collider's form at its world scale, and where that lies in its node's unscaled frame.
struct Shape {
    std::unique_ptr<btConvexShape> convex;
    btTransform offset = btTransform::getIdentity();

    // Each of these swells a flat or empty form to a sliver, since nothing can be cast at no thickness.
    static Shape Box(const Vec3& center, const Vec3& halfExtents);
    static Shape Sphere(const Vec3& center, float radius);
    static Shape Capsule(const Vec3& from, const Vec3& to, float radius);
    static Shape Hull(const std::vector<Vec3>& points);
};

/// A box that need not outlive a query.
btBoxShape MakeBox(const Vec3& halfExtents);

inline float LargestOf(const Vec3& vector) {
    return std::max({std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)});
}

}  // namespace rumble::Physics
