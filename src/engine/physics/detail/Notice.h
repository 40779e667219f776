#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

namespace rumble {

class Collider;
class Node;
class RigidBody;

namespace Physics {

/// The start of a touch, kept until the step is over and listeners may change the world.
struct Notice {
    struct Side {
        explicit Side(Collider& collider);

        Ref<Collider> collider;
        Ref<RigidBody> body;
        /// Whose listeners are told.
        Ref<Node> node;
        Vec3 velocity;
    };

    /// If one is a trigger, it is the first.
    Side first;
    Side second;
    Vec3 point{0};
    /// Towards the first.
    Vec3 normal{0};

    /// Does nothing if an earlier notice has put either collider out of play.
    void Deliver() const;
};

}  // namespace Physics
}  // namespace rumble
