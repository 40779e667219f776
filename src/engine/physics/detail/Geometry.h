#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <optional>

namespace rumble::Physics {

/// An axis-aligned box in the world.
struct Extent {
    btVector3 min{0, 0, 0};
    btVector3 max{0, 0, 0};

    /// False if either has a coordinate that is not a number.
    bool Meets(const Extent& other) const {
        return min.z() <= other.max.z() && max.z() >= other.min.z() && min.x() <= other.max.x() &&
               max.x() >= other.min.x() && min.y() <= other.max.y() && max.y() >= other.min.y();
    }
    Extent Grown(btScalar margin) const;
    Extent Swept(const btVector3& shift) const;
    void Enclose(const Extent& other);
};

/// A convex shape somewhere in the world.
struct Solid {
    const btConvexShape& shape;
    btTransform pose;

    Extent extent() const;
    /// How far it extends from its origin in a direction of unit length.
    btScalar ReachAlong(const btVector3& direction) const;
};

/// A straight way, with a direction of unit length.
struct Way {
    btVector3 direction;
    btScalar length = 0;
};

struct Impact {
    btVector3 point;
    btVector3 normal;
    btScalar distance;
};

/// Null for any other shape.
const btBoxShape* AsBox(const btCollisionShape& shape);

bool Overlap(const Solid& first, const Solid& second);

// Neither of these meets a target that it starts inside.
std::optional<Impact> Sweep(const Solid& mover, const Way& way, const Solid& target);
std::optional<Impact> Pierce(const btVector3& origin, const Way& way, const Solid& target);

}  // namespace rumble::Physics
