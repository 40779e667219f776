#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace rumble {

namespace Physics {
class Motion;
}

/// Lets gravity and contacts move a node, with the colliders at and below it.
///
/// In physics steps and notices the node stands at the simulated pose. At all other times it is interpolated
/// between the last two steps. Writing the node's position or rotation sets that, and only that, of the body.
class RigidBody final : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    /// The world axes about which contacts cannot turn a body.
    enum class Frozen { none, yawAndRoll, all };

    RigidBody();
    ~RigidBody() override;

    /// "mass", "drag", "angularDrag", "kinematic", "frozenRotation".
    void Read(Fields& fields) override;

    /// In kilograms; 1 at first.
    float mass() const;
    void setMass(float mass);

    /// A rate: each step divides the velocity by 1 + drag × step.
    float drag() const;
    void setDrag(float drag);

    /// A kinematic body is not simulated and costs nothing; its colliders act as static ones.
    bool kinematic() const { return mKinematic; }
    void setKinematic(bool kinematic);

    /// A value that is not finite is refused with an error, here and below.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);

    /// In the node's space. Until it is set, it is the middle of the colliders.
    void setCenterOfMass(const Vec3& center);

    Frozen frozenRotation() const;
    void setFrozenRotation(Frozen frozen);

    /// In newton seconds, through the centre of mass.
    void AddImpulse(const Vec3& impulse);
    /// Changes the velocity whatever the mass, by a blow at a world point, which also spins the body.
    void AddVelocityAt(const Vec3& change, const Vec3& point);

private:
    friend class Physics::Motion;

    void OnActivate() override { Refit(); }
    void OnDeactivate() override { Refit(); }
    void OnMoved() override;
    void OnTreeChanged() override;
    void Refit();

    std::unique_ptr<Physics::Motion> mMotion;
    bool mKinematic = false;
};

}  // namespace rumble
