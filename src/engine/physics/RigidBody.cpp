/*
 * Puts a checked interface before Motion, which holds the mass, drag, frozen axes and Bullet body;
 * only the kinematic flag lives here. Changes that affect how the mass is spread mark the parts as
 * changed, to be worked out later. Activation and the kinematic switch go through Refit.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/Motion.h"
#include "engine/physics/detail/Space.h"
#include "engine/scene/Fields.h"

namespace rumble {

using namespace Physics;

namespace {

Vec3 Checked(const Vec3& vector) {
    if (!IsFinite(vector)) throw Error("a rigid body cannot take ({}, {}, {})", vector.x, vector.y, vector.z);
    return vector;
}

}  // namespace

RigidBody::RigidBody() : mMotion(std::make_unique<Motion>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::Read(Fields& fields) {
    if (float mass = 0; fields("mass", mass)) setMass(mass);
    fields("drag", mMotion->drag);
    fields("angularDrag", mMotion->angularDrag);
    fields("kinematic", mKinematic);
    fields("frozenRotation", mMotion->frozen);
}

float RigidBody::mass() const { return mMotion->mass; }

void RigidBody::setMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative masses.
    if (!(mass > 0)) throw Error("a rigid body cannot weigh {}", mass);
    mMotion->mass = mass;
    mMotion->MarkPartsChanged();
}

float RigidBody::drag() const { return mMotion->drag; }
// With 0 as the first argument, std::max returns 0 for a NaN as well as for a negative drag.
void RigidBody::setDrag(float drag) { mMotion->drag = std::max(0.0f, drag); }

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(mKinematic, kinematic) == kinematic) return;
    if (kinematic) {
        // Both velocities are cleared so that the body does not resume its old motion when it is
        // simulated again.
        setVelocity(kZero);
        mMotion->rigid().setAngularVelocity({0, 0, 0});
    }
    Refit();
}

Vec3 RigidBody::velocity() const { return FromBullet(mMotion->rigid().getLinearVelocity()); }

void RigidBody::setVelocity(const Vec3& velocity) {
    mMotion->rigid().setLinearVelocity(ToBullet(Checked(velocity)));
    // Stopping a body is not a reason to disturb it.
    if (velocity != kZero) mMotion->Disturb();
}

void RigidBody::setCenterOfMass(const Vec3& center) {
    mMotion->centerOfMass = Checked(center);
    mMotion->MarkPartsChanged();
}

RigidBody::Frozen RigidBody::frozenRotation() const { return mMotion->frozen; }

void RigidBody::setFrozenRotation(Frozen frozen) {
    if (std::exchange(mMotion->frozen, frozen) != frozen) mMotion->MarkPartsChanged();
}

// An impulse of 10 on a mass of 2 adds 5 to the velocity. A result that is not finite is refused
// by setVelocity.
void RigidBody::AddImpulse(const Vec3& impulse) { setVelocity(velocity() + impulse / mass()); }

void RigidBody::AddVelocityAt(const Vec3& change, const Vec3& point) {
    if (!mMotion->simulated()) return;
    mMotion->AbsorbNode();
    Space::Current().Refresh();
    mMotion->Balance();
    // The caller aims at the node, which may be up to a step behind the body.
    const btTransform shownToSimulated = mMotion->pose() * mMotion->shownPose().inverse();
    // Multiplying by the mass makes the change the same for light and heavy bodies. The point
    // moves with the pose: if the node is shown at x = 1 and simulated at 1.5, unrotated, a blow
    // at 1.2 lands at 1.7.
    mMotion->AddImpulseAt(Checked(change) * mass(), FromBullet(shownToSimulated(ToBullet(Checked(point)))));
    mMotion->Disturb();
}

void RigidBody::OnMoved() { mMotion->Wake(); }
void RigidBody::OnTreeChanged() { mMotion->CountAncestors(); }

void RigidBody::Refit() {
    // The switch comes before the rebuilding, so that the new volumes find the body in its new
    // state.
    mMotion->setSimulated(live() && !mKinematic);
    for (Collider* collider : node().AllBelow<Collider>()) collider->Rebuild();
}

}  // namespace rumble
