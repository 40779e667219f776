#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/Link.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

namespace rumble {

class Wheel;

namespace Physics {

class Volume;

constexpr float kGravity = 9.81f;

/// A rigid body as the simulation sees it. Its poses are those of its node's origin, without scale.
class Motion final : public Object {
public:
    /// That of the nearest live rigid body at or above `node`, or null.
    static Motion* Above(const Node& node);

    explicit Motion(RigidBody& body);

    RigidBody& body() const { return mBody; }
    Node& node() const { return mBody.node(); }
    int id() const { return mId; }
    btRigidBody& rigid() { return mRigid; }
    const btRigidBody& rigid() const { return mRigid; }

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.3f;
    RigidBody::Frozen frozen = RigidBody::Frozen::none;
    std::optional<Vec3> centerOfMass;

    bool simulated() const { return mSimulated; }
    void setSimulated(bool simulated);

    // What it is made of.

    const std::vector<Volume*>& volumes() const { return mVolumes; }
    void Attach(Volume& volume) { mVolumes.push_back(&volume); }
    void Detach(Volume& volume);
    void MarkPartsChanged() { mPartsChanged = true; }
    /// Works out the centre of mass and the inertia, if the parts or the figures above have changed.
    void Balance();
    /// Its joint to the body above, if it has one that holds.
    Link* link();

    // Keeping body and node together.

    btTransform pose() const;
    const btTransform& shownPose() const { return mShownPose; }
    /// Takes over what others have written to the node since it was last shown.
    void AbsorbNode();
    /// Puts the node between the last two poses.
    void Show(float blend);
    /// How many ancestors the node has.
    int depth() const { return mDepth; }
    void CountAncestors();

    // Sleep.

    bool awake() const { return mAwake; }
    void Wake();
    /// Wakes it for at least as long as it takes to fall asleep.
    void Disturb();
    /// Bodies that touch or are joined wake together and fall asleep together.
    void ShareRestWith(Motion& other);
    /// Ends a step; returns whether it is asleep now.
    bool TrySleep();

    // One step, in order.

    void Accelerate();
    void Advance();
    void FeelGround();

    // At a world point.

    Vec3 VelocityAt(const Vec3& point) const;
    /// The mass that a push along `direction` meets.
    float MassAt(const Vec3& point, const Vec3& direction) const;
    void AddForceAt(const Vec3& force, const Vec3& point);
    void AddImpulseAt(const Vec3& impulse, const Vec3& point);

private:
    void setPose(const btTransform& pose);
    void RememberNode();
    void GatherWheels();
    btVector3 LeverTo(const Vec3& point) const;
    btVector3 PushOutOfGround(const btVector3& shift) const;
    bool AtRest() const;

    RigidBody& mBody;
    const int mId;
    btRigidBody mRigid;
    btVector3 mCenter{0, 0, 0};
    std::vector<Volume*> mVolumes;
    std::vector<Wheel*> mWheels;
    std::optional<Link> mLink;
    Ref<RagdollJoint> mJoint;

    btTransform mPreviousPose = btTransform::getIdentity();
    btTransform mShownPose = btTransform::getIdentity();
    /// The shown pose as the node gives it back, to tell another's write from rounding.
    Vec3 mNodePosition = kZero;
    Quat mNodeRotation = kUnrotated;

    int mDepth = 0;
    int mStepsAtRest = 0;
    bool mSimulated = false;
    bool mAwake = false;
    bool mPartsChanged = true;
};

}  // namespace Physics
}  // namespace rumble
