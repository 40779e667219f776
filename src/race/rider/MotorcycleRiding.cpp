#include "data/tables/items/MotorcycleAttributeTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/rider/Motorcycle.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

using namespace GameWorldUtils;

constexpr float kLeastSteeringMetresPerSecond = 16;
constexpr float kStandstillMetresPerSecond = 0.01f;
constexpr float kStandstillRpm = 0.01f;
constexpr float kOutControlSeconds = 0.3f;

/// The sides of ramps count too, so that nobody steers into one.
constexpr LayerMask kBoundaryLayers =
    Layers::MaskOf(Layer_Road) | Layers::MaskOf(Layer_Boundary) | Layers::MaskOf(Layer_AccelerationRibbon);
constexpr float kBoundaryProbeHeightMetres = 0.25f;
constexpr float kWallClearanceMetres = 0.675f;
/// A slanted wall is given the room that it takes up over the root of this many square metres ahead.
constexpr float kSlantLookAheadSquared = 6;
/// A wall that the probe merely grazes would ask for endless room.
constexpr float kLeastSquareness = 0.1f;

constexpr float kUprightPose = 0;
constexpr float kForwardPose = 0.5f;
constexpr float kCrouchedPose = 1;

}  // namespace

void Motorcycle::UpdateRunning(LiteFSMState& state) {
    if (TryTakeOff()) return;
    const std::optional<WheelHit> ground = mRearwheelCollider->groundHit();
    Steer(state.DeltaTime);
    CountDownAbilities(state.DeltaTime);
    if (enableTireTrace) FeelSurface(ground);
    Drive(ground);
    AnimateRider();
    MarkSlide(ground);
    AutoAttack();
}

void Motorcycle::Steer(float seconds) {
    mMinHorizontalOffsetFactor = Lerp(mMinHorizontalOffsetFactor, drive ? kLeastSteeringMetresPerSecond : 0, seconds);
    const Vec3 velocity = mRigidbody->velocity();
    const float speed = drive ? std::max(velocity.z, mMinHorizontalOffsetFactor) : velocity.z;
    if (speed <= kStandstillMetresPerSecond) return;
    mRigidbody->setVelocity({speed * ClampTargetX(), std::min(velocity.y, 0.0f), velocity.z});
}

void Motorcycle::Drive(const std::optional<WheelHit>& ground) {
    if (!drive) {
        SetTorques(0, mcf_max_brakeTorque);
        StopAccelerate();
        return;
    }
    if (ground && ground->collider->node().layer() == Layer_AccelerationRibbon) {
        StartAccelerate(mAttribute->mcf_accelerate_duration);
    }
    const float rpm = mRearwheelCollider->rpm() * mRearWheelRpmFactor;
    if (mIsAccelerating) {
        SetTorques(rpm > mAttribute->mcf_accelerate_max_rpm ? 0 : mAttribute->mcf_accelerate_max_motorTorque, 0);
        return;
    }
    const bool holdingBack = idlingDrive || mPlayer->attacking();
    const bool tooFast = rpm > (holdingBack ? mAttribute->mcf_idle_drive_rpm : mcf_max_rpm);
    SetTorques(tooFast ? 0 : mAttribute->mcf_max_motorTorque, tooFast && holdingBack ? mcf_max_brakeTorque : 0);
}

void Motorcycle::SetTorques(float motor, float brake) {
    mRearwheelCollider->setMotorTorque(motor);
    mFrontwheelCollider->setBrakeTorque(brake);
}

void Motorcycle::AnimateRider() {
    const bool inAHurry = drive && !idlingDrive;
    mPlayer->setAniSpeedValue(mIsAccelerating ? kCrouchedPose : inAHurry ? kForwardPose : kUprightPose);
    mPlayer->setAniRunning(mRearwheelCollider->rpm() > kStandstillRpm);
}

// Returns the share of the speed that goes sideways.
float Motorcycle::ClampTargetX() {
    const float left = CalcBoundaryPoint(-kRight);
    const float right = CalcBoundaryPoint(kRight);
    // In a gap narrower than the motorcycle the two limits cross.
    targetX = targetX < left ? left : std::min(targetX, right);
    return std::clamp(mcf_horizontal_sensitivity * (targetX - x()), -1.0f, 1.0f);
}

float Motorcycle::CalcBoundaryPoint(const Vec3& direction) const {
    const Vec3 origin = node().PointToWorld(kUp * kBoundaryProbeHeightMetres);
    const std::optional<Hit> wall = Physics::CastRay(origin, direction, Physics::kUnlimited, {kBoundaryLayers});
    if (!wall) return 0;
    const float squareness = std::clamp(glm::dot(wall->normal, -direction), kLeastSquareness, 1.0f);
    const float slantRoom = std::sqrt(kSlantLookAheadSquared / (squareness * squareness) - kSlantLookAheadSquared);
    return wall->point.x - direction.x * (slantRoom + kWallClearanceMetres);
}

void Motorcycle::LoseControl() { mMainFSM.setNextState(kOutControl); }

void Motorcycle::EnterOutControl(LiteFSMState&) {
    SetTorques(0, 0);
    // A knock can cut a jump short, which would otherwise leave the body free to tip over.
    mRigidbody->setFrozenRotation(RigidBody::Frozen::all);
    EndHangTime();
}

void Motorcycle::UpdateOutControl(LiteFSMState& state) {
    if (state.TickTime <= kOutControlSeconds) return;
    targetX = x();
    mMainFSM.setNextState(kRunning);
}

}  // namespace rumble
