/*
 * Carries a motorcycle through a jump, from the ramp through the air and back to riding.
 * UpdateRunning tries TryTakeOff first in each frame; on success the state machine moves to
 * jumping, then to hang time once both wheels are clear, and to running when the configured time
 * is up. The ramp remembered at take-off decides whether hang time is announced, and a flag pairs
 * each announced start with one end, even if a knock cuts the jump short.
 */
#include "data/GameManager.h"
#include "data/tables/items/MotorcycleAttributeTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/map/elements/MapElementJumpingPlatform.h"
#include "race/rider/Motorcycle.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

/// The sines of the slopes that a ramp's face can have, along the road and across it.
constexpr float kLeastSlope = 0.02f;
constexpr float kSteepestSlope = 0.35f;
constexpr float kMostCamber = 0.02f;

/// A wheel on one of the edges reports any normal at all, and a take-off along that could aim at the sky.
bool IsRampFace(const Vec3& normal) {
    // A face that rises along the road has a normal leaning back, so z is negative. A slope of 10
    // degrees gives about -0.17 and passes; flat ground gives 0 and fails.
    return -normal.z > kLeastSlope && -normal.z < kSteepestSlope && std::abs(normal.x) < kMostCamber;
}

MapElementJumpingPlatform* RampAt(const std::optional<WheelHit>& ground) {
    if (!ground || ground->collider->node().layer() != GameWorldUtils::Layer_AccelerationRibbon) return nullptr;
    return IsRampFace(ground->normal) ? ground->collider->node().Find<MapElementJumpingPlatform>() : nullptr;
}

}  // namespace

bool Motorcycle::TryTakeOff() {
    const std::optional<WheelHit> ground = mFrontwheelCollider->groundHit();
    MapElementJumpingPlatform* ramp = RampAt(ground);
    if (!ramp) return false;

    // This turns the node to the slope, so it must precede the velocity, which follows
    // node().forward().
    StandOnRamp(*ground);
    mRigidbody->setDrag(kRoadDrag);
    mRigidbody->setVelocity(node().forward() * mAttribute->mcf_jump_sprintForce);
    // Pitch stays free while a wheel is still on the ramp; UpdateJumping freezes it once both are
    // off.
    mRigidbody->setFrozenRotation(RigidBody::Frozen::yawAndRoll);
    StartAccelerate(mAttribute->mcf_accelerate_duration);
    mMainFSM.setNextState(kJumping);
    mLastHitJumpingPlatform = ramp;
    mNeedEnterHangTime = ramp->rocket() != nullptr;
    StopTireEffect();
    return true;
}

// Both wheels go onto the slope at once: left to the springs, its foot would be a crash.
void Motorcycle::StandOnRamp(const WheelHit& ramp) {
    node().setRotation(TurnBetween(kUp, ramp.normal));
    const float radius = mRearwheelCollider->radius() * node().worldScale().x;
    const Vec3 axle = mRearwheelCollider->node().position();
    // The dot product is the axle's distance from the ramp's plane, and the shift makes it equal
    // the radius. With a radius of 0.3 and a distance of 0.1, the wheel moves 0.2 along the
    // normal.
    Vec3 shift = ramp.normal * (radius - glm::dot(ramp.normal, axle - ramp.point));

    const float depthInRoad = radius - (axle + shift).y;
    const Vec3 uphill = node().forward();
    // The road is taken to lie at y = 0. The root is the rise per metre uphill, so a wheel 0.1 too
    // deep on a slope with sine 0.2 slides 0.5 along the face, which keeps its distance from the
    // plane. IsRampFace rules out a rise of zero.
    if (depthInRoad > 0) shift += uphill * (depthInRoad / std::sqrt(1 - uphill.z * uphill.z));
    node().setPosition(node().position() + shift);
}

void Motorcycle::EnterJumping(LiteFSMState&) {
    SetTorques(mAttribute->mcf_accelerate_max_motorTorque, 0);
    mPlayer->setAniRunning(true);
    onStartJump();
}

void Motorcycle::UpdateJumping(LiteFSMState&) {
    mPlayer->setAniSpeedValue(1);
    SteerAloft(mRigidbody->velocity().z);
    if (mFrontwheelCollider->grounded() || mRearwheelCollider->grounded()) return;
    mRigidbody->setFrozenRotation(RigidBody::Frozen::all);
    mMainFSM.setNextState(kHangTime);
}

void Motorcycle::SteerAloft(float forwardSpeed) {
    // Unlike Steer, this keeps an upward velocity, without which the jump would be flattened.
    mRigidbody->setVelocity({forwardSpeed * ClampTargetX(), mRigidbody->velocity().y, forwardSpeed});
}

void Motorcycle::EnterHangTime(LiteFSMState&) {
    SetTorques(0, 0);
    // Without a rocket on the ramp the state still runs its full time, but neither event is
    // raised.
    if (!mNeedEnterHangTime || !mLastHitJumpingPlatform) return;
    mOwesHangTimeExit = true;
    onHangTimeEnter(*mLastHitJumpingPlatform);
}

void Motorcycle::UpdateHangTime(LiteFSMState& state) {
    SteerAloft(Lerp(mRigidbody->velocity().z, mAttribute->mcf_bullet_time_velocity, state.TickTime));
    if (state.TickTime <= GameManager::config().BulletTime_duration) return;
    mMainFSM.setNextState(kRunning);
    EndHangTime();
}

void Motorcycle::EndHangTime() {
    // The flag is cleared before the event goes out, so a second call raises nothing.
    if (std::exchange(mOwesHangTimeExit, false)) onHangTimeExit();
}

}  // namespace rumble
