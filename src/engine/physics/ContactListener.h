#pragma once

#include "engine/core/math/Math.h"

namespace rumble {

class Collider;
class Node;
class RigidBody;

/// The start of a touch, as one of its two sides sees the other.
struct Contact {
    /// The other body's node, or that of a static collider.
    Node& node;
    Collider& collider;
    /// Null for a static collider.
    RigidBody* body;
    Vec3 point;
    /// Points from the other side to this one.
    Vec3 normal;
    /// The other's velocity minus one's own, before the blow changed either.
    Vec3 relativeVelocity;
};

/// A component that also inherits this (publicly) is told what its node touches, while it is `live`.
/// Notices come after a physics step, and are free to change or destroy anything.
class ContactListener {
public:
    /// Once when two bodies start to touch, on the nodes of both.
    virtual void OnContact(const Contact&) {}
    /// Once when a body enters a trigger: on the trigger's node with the collider that entered,
    /// then on the body's node with the trigger.
    virtual void OnTrigger(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace rumble
