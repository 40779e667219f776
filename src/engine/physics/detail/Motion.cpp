/*
 * Carries a rigid body through the physics steps and keeps its node in agreement with it. Bullet
 * moves the body about its centre of mass, while the node has its own origin; pose and setPose
 * translate between the two through mCenter. In a step, Accelerate turns forces into velocities,
 * Advance moves the body by them, and TrySleep counts how long it has been still. Show writes a
 * blend of the last two poses to the node, and AbsorbNode later compares the node with what was
 * written to find changes made by others.
 */
#include "engine/physics/detail/Motion.h"

#include "engine/core/time/Clock.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Wheel.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Space.h"
#include "engine/scene/Node.h"

namespace rumble::Physics {
namespace {

constexpr btScalar kTopSpeed = 500;
constexpr btScalar kTopRadiansPerSecond = 10;
constexpr btScalar kRestingSpeed = 0.15;
constexpr btScalar kRestingRadiansPerSecond = 0.6;
constexpr int kRestingStepsToSleep = 30;
/// What has fallen off the world stops here.
constexpr btScalar kAbyssMetres = -1000;
/// Thin limbs turn as if they were this thick, or their joints would jitter.
constexpr btScalar kLeastTurningMetres = 0.4;

btVector3 Limited(const btVector3& vector, btScalar length) {
    return vector.length2() > length * length ? vector.normalized() * length : vector;
}

// One leaves an axis free and zero locks it: `none` gives (1, 1, 1), `all` gives (0, 0, 0), and
// any other value leaves only pitch, (1, 0, 0).
btVector3 FreeAxes(RigidBody::Frozen frozen) {
    const btScalar pitch = frozen != RigidBody::Frozen::all;
    const btScalar yawAndRoll = frozen == RigidBody::Frozen::none;
    return {pitch, yawAndRoll, yawAndRoll};
}

/// The box around the solid volumes, in their body's frame.
Extent BoxAround(const std::vector<Volume*>& volumes) {
    // Starts empty rather than at zero, so that the body's origin is not enclosed when the volumes
    // lie away from it.
    std::optional<Extent> box;
    for (const Volume* volume : volumes) {
        if (volume->trigger()) continue;
        const Extent extent = volume->solidInBody().extent();
        box = box.value_or(extent);
        box->Enclose(extent);
    }
    return box.value_or(Extent{});
}

// The inertia of an even box, mass * (y² + z²) / 12 about x. A limb of 0.1 by 1 by 0.1 with a mass
// of 12 counts as 0.4 by 1 by 0.4 and gets (1.16, 0.32, 1.16).
btVector3 InertiaOfBox(btVector3 size, btScalar mass) {
    size.setMax({kLeastTurningMetres, kLeastTurningMetres, kLeastTurningMetres});
    const btVector3 square = size * size;
    return btVector3(square.y() + square.z(), square.x() + square.z(), square.x() + square.y()) * mass / 12;
}

}  // namespace

Motion* Motion::Above(const Node& node) {
    const RigidBody* body = node.Find<RigidBody>();
    // A body that is not live is passed over and the search goes on above it.
    if (body && body->live()) return body->mMotion.get();
    return node.parent() ? Above(*node.parent()) : nullptr;
}

Motion::Motion(RigidBody& body) : mBody(body), mId(Space::Current().NextId()), mRigid(1, nullptr, nullptr) {
    // Gyroscopic forces cost time and add nothing to tumbling debris.
    mRigid.setFlags(0);
}

void Motion::setSimulated(bool simulated) {
    if (std::exchange(mSimulated, simulated) == simulated) return;
    // A link belongs to one spell of simulation; link() builds a new one when it is next asked.
    mLink.reset();
    if (!simulated) return;
    mJoint = node().Find<RagdollJoint>();
    RememberNode();
    // Both poses start at the node, so the first blend does not sweep in from an old place.
    mShownPose = mPreviousPose = ToBullet(mNodePosition, mNodeRotation);
    setPose(mShownPose);
    CountAncestors();
    MarkPartsChanged();
    Disturb();
}

void Motion::Detach(Volume& volume) {
    std::erase(mVolumes, &volume);
    MarkPartsChanged();
}

void Motion::Balance() {
    if (!std::exchange(mPartsChanged, false)) return;
    // Must be read before mCenter changes, since pose() depends on it. Setting it again below
    // leaves the node's origin where it was while the centre of mass moves within the body.
    const btTransform origin = pose();
    const Extent box = BoxAround(mVolumes);
    mCenter = centerOfMass ? ToBullet(*centerOfMass * node().worldScale()) : (box.min + box.max) / 2;
    mRigid.setMassProps(mass, InertiaOfBox(box.max - box.min, mass));
    mRigid.setAngularFactor(FreeAxes(frozen));
    // The factor only scales torques applied from now on; spin that is already there about a
    // frozen axis has to be removed here.
    mRigid.setAngularVelocity(mRigid.getAngularVelocity() * FreeAxes(frozen));
    setPose(origin);
    GatherWheels();
}

void Motion::GatherWheels() {
    mWheels = node().AllBelow<Wheel>();
    // Wheels below a nested live body belong to that body, not to this one.
    std::erase_if(mWheels, [this](const Wheel* wheel) { return !wheel->live() || Above(wheel->node()) != this; });
}

Link* Motion::link() {
    // A link is dropped once its joint or its simulated parent is gone, and each later call tries
    // again, so it comes back when the parent is simulated once more.
    if (mLink && !(mJoint && mLink->parent())) mLink.reset();
    if (!mLink && mJoint && node().parent()) {
        Motion* parent = Above(*node().parent());
        if (parent && parent->simulated()) mLink.emplace(*mJoint, *this, *parent);
    }
    return mLink ? &*mLink : nullptr;
}

btTransform Motion::pose() const {
    const btTransform& atCenter = mRigid.getWorldTransform();
    // With a centre of (0, 1, 0) and an unturned rigid body at (0, 3, 0), the origin is at (0, 2,
    // 0).
    return btTransform(atCenter.getBasis(), atCenter(-mCenter));
}

void Motion::setPose(const btTransform& pose) {
    mRigid.setCenterOfMassTransform(btTransform(pose.getBasis(), pose(mCenter)));
}

void Motion::RememberNode() {
    mNodePosition = node().position();
    mNodeRotation = node().rotation();
}

void Motion::AbsorbNode() {
    const bool shifted = node().position() != mNodePosition;
    const bool turned = node().rotation() != mNodeRotation;
    if (!shifted && !turned) return;
    Disturb();
    // A placement that is not finite is overwritten when the body is next shown.
    if (!IsFinite(node().position()) || !IsFinite(node().forward())) return;
    RememberNode();
    btTransform current = pose();
    // The previous and shown poses move along, or the next blend would glide from the old place to
    // the new. Only the part that was written is replaced: a node that was merely turned keeps the
    // simulated position.
    for (btTransform* each : {&current, &mPreviousPose, &mShownPose}) {
        if (shifted) each->setOrigin(ToBullet(mNodePosition));
        if (turned) each->setRotation(ToBullet(mNodeRotation));
    }
    setPose(current);
}

void Motion::Show(float blend) {
    mShownPose = pose();
    btQuaternion rotation = mShownPose.getRotation();
    if (blend < 1) {
        rotation = mPreviousPose.getRotation().slerp(rotation, blend);
        mShownPose = btTransform(rotation, mPreviousPose.getOrigin().lerp(mShownPose.getOrigin(), blend));
    }
    node().setPosition(FromBullet(mShownPose.getOrigin()));
    node().setRotation(FromBullet(rotation));
    // Without this, AbsorbNode would take the body's own movement for a write by others.
    RememberNode();
}

void Motion::CountAncestors() {
    mDepth = 0;
    for (const Node* above = node().parent(); above; above = above->parent()) ++mDepth;
}

void Motion::Wake() {
    // The exchange lets only the call that ends the sleep enlist the body, so it is not enlisted
    // twice.
    if (mSimulated && !std::exchange(mAwake, true)) Simulation::Current().Enlist(*this);
}

void Motion::Disturb() {
    mStepsAtRest = 0;
    Wake();
}

void Motion::ShareRestWith(Motion& other) {
    // The more restless one decides: counts of 25 and 3 both become 3.
    mStepsAtRest = other.mStepsAtRest = std::min(mStepsAtRest, other.mStepsAtRest);
    other.Wake();
}

bool Motion::AtRest() const {
    // A wheel's torque can change at any time.
    return mWheels.empty() && mRigid.getLinearVelocity().length() < kRestingSpeed &&
           mRigid.getAngularVelocity().length() < kRestingRadiansPerSecond;
}

// Sleep needs an unbroken run of restful steps, as one lively step sets the count back to 0. A
// body that is no longer simulated or has fallen into the abyss sleeps at once.
bool Motion::TrySleep() {
    mStepsAtRest = AtRest() ? mStepsAtRest + 1 : 0;
    const bool lost = mRigid.getCenterOfMassPosition().y() < kAbyssMetres;
    if (mSimulated && mStepsAtRest < kRestingStepsToSleep && !lost) return false;
    if (mSimulated) {
        mRigid.setLinearVelocity({0, 0, 0});
        mRigid.setAngularVelocity({0, 0, 0});
    }
    // With both poses equal, any blend shows the sleeping body in the same place.
    mPreviousPose = pose();
    mAwake = false;
    return true;
}

void Motion::Accelerate() {
    mPreviousPose = pose();
    // The wheels feel the ground before they push, and all pushes are summed before the velocities
    // change. Four wheels carry a quarter of the mass each.
    FeelGround();
    for (const Wheel* wheel : mWheels) wheel->Push(*this, 1.0f / static_cast<float>(mWheels.size()));
    mRigid.applyCentralForce({0, -kGravity * mass, 0});
    mRigid.integrateVelocities(Clock::kPhysicsStep);
    // Forces add up in the rigid body and would act again in the next step.
    mRigid.clearForces();
    for (const Wheel* wheel : mWheels) wheel->StopAtFullTravel(*this);

    // Dividing can slow a speed but never reverse it, however strong the drag: a rate times step
    // of 3 leaves a quarter.
    const auto slowed = [](const btVector3& speed, float rate) { return speed / (1 + rate * Clock::kPhysicsStep); };
    mRigid.setLinearVelocity(Limited(slowed(mRigid.getLinearVelocity(), drag), kTopSpeed));
    mRigid.setAngularVelocity(Limited(slowed(mRigid.getAngularVelocity(), angularDrag), kTopRadiansPerSecond));
}

void Motion::Advance() {
    btTransform next;
    mRigid.predictIntegratedTransform(Clock::kPhysicsStep, next);
    next.getOrigin() += PushOutOfGround(next.getOrigin() - mRigid.getCenterOfMassPosition());
    mRigid.setCenterOfMassTransform(next);
}

/// Keeps the middle of each volume from passing into the ground in one step. The next step's contact does the rest.
btVector3 Motion::PushOutOfGround(const btVector3& shift) const {
    const btScalar length = shift.length();
    btVector3 push(0, 0, 0);
    for (const Volume* volume : mVolumes) {
        // A shift shorter than the inner radius is left to the contacts. For volumes with a
        // positive radius this also keeps a resting body from being divided by a length of zero.
        if (volume->trigger() || length < volume->innerRadius()) continue;
        const Solid solid = volume->solid();
        const btVector3 middle = solid.pose.getOrigin();
        const auto hit = Space::Current().FindGround(middle, {shift / length, length}, volume->layersMet());
        if (!hit) continue;
        const btVector3 normal = ToBullet(hit->normal);
        // Measured from where the middle would end, including the pushes for earlier volumes, so
        // these are not applied twice. If it ends 0.3 below the surface and reaches 0.2 towards
        // it, the push is 0.4 and the middle ends 0.1 above.
        const btScalar depth = (ToBullet(hit->point) - (middle + shift + push)).dot(normal);
        // Left half sunk, so that the contact is certain however it has turned meanwhile.
        push += normal * std::max(0.0, depth + solid.ReachAlong(-normal) / 2);
    }
    return push;
}

void Motion::FeelGround() {
    for (Wheel* wheel : mWheels) wheel->FeelGround(*this);
}

btVector3 Motion::LeverTo(const Vec3& point) const { return ToBullet(point) - mRigid.getCenterOfMassPosition(); }

Vec3 Motion::VelocityAt(const Vec3& point) const { return FromBullet(mRigid.getVelocityInLocalPoint(LeverTo(point))); }

float Motion::MassAt(const Vec3& point, const Vec3& direction) const {
    // `direction` must have unit length. A push through the centre of mass has no lever and meets
    // the whole mass; off centre the body also turns, which makes it seem lighter, except about
    // frozen axes.
    const btVector3 torque = LeverTo(point).cross(ToBullet(direction)) * mRigid.getAngularFactor();
    return static_cast<float>(1 / (mRigid.getInvMass() + torque.dot(mRigid.getInvInertiaTensorWorld() * torque)));
}

void Motion::AddForceAt(const Vec3& force, const Vec3& point) { mRigid.applyForce(ToBullet(force), LeverTo(point)); }

void Motion::AddImpulseAt(const Vec3& impulse, const Vec3& point) {
    mRigid.applyImpulse(ToBullet(impulse), LeverTo(point));
}

}  // namespace rumble::Physics
