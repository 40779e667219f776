#include "race/rider/Motorcycle.h"

#include "data/GameManager.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/util/VeskUtils.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/LevelRow.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

/// The tables give their rpm for a wheel of this radius.
constexpr float kTableWheelRadiusMetres = 0.26f;
constexpr float kLeanRatePerSecond = 8;
/// The nose turns into a bend by this share of the lean.
constexpr float kYawPerLean = 0.25f;
/// Low enough that the wheels stay inside the collider at full lean.
constexpr float kColliderLeanHeightMetres = 0.55f;
/// Steeper than any ramp; only a collision on one could tip a motorcycle further.
constexpr float kMostPitchDegrees = 30;
constexpr float kDegreesPerSecondPerRpm = 6;
/// Any faster and the spokes would seem to stand still or run backwards.
constexpr float kMostWheelDegreesPerFrame = 16;

void Spin(Node& visibleWheel, const Wheel& wheel, float seconds) {
    const float degrees = std::clamp(seconds * kDegreesPerSecondPerRpm * wheel.rpm(), -kMostWheelDegreesPerFrame,
                                     kMostWheelDegreesPerFrame);
    visibleWheel.setLocalRotation(glm::normalize(visibleWheel.localRotation() * AboutAxis(kRight, degrees)));
}

}  // namespace

Node& Motorcycle::InstantiateModel(const MotorcycleTemplate& row, GameWorldMap& map) {
    return VeskUtils::Instantiate(row.prefabPath, &map.node());
}

void Motorcycle::SetAttribute(int level) { SetAttribute(LevelRow(*mTemplate, level)); }

void Motorcycle::SetAttribute(const MotorcycleAttributeTemplate& row) {
    mAttribute = &row;
    mcf_max_rpm = row.mcf_max_rpm;
    mcf_max_brakeTorque = row.mcf_max_brakeTorque;
    mcf_horizontal_sensitivity = row.mcf_horizontal_sensitivity;
    HP = row.maxHP;
}

void Motorcycle::Init(GameWorldMap& map) {
    mGameWorldMap = map;
    map.AddPlayer(*this);
    InitBody();
    InitRider();
    InitEffects();
    InitStates();
}

void Motorcycle::InitBody() {
    mRigidbody->setCenterOfMass(kZero);
    mRigidbody->setFrozenRotation(RigidBody::Frozen::all);
    mRearWheelRpmFactor = mRearwheelCollider->radius() / kTableWheelRadiusMetres;
    for (Node* wheel : {&mRearwheelCollider->node(), &mFrontwheelCollider->node()}) {
        wheel->setLayer(GameWorldUtils::Layer_Wheel);
        wheel->setParent(&node());  // They must not lean with the chassis.
    }
    mColliderBody = mChassis->DirectChild("body");
    mColliderBody->setLayer(GameWorldUtils::Layer_Motor);
    node().setLayer(GameWorldUtils::Layer_Motor);
}

void Motorcycle::InitRider() {
    mPlayer = Player::Create(*mChassis);
    mPlayer->node().DirectChild(mTemplate->playerSkin).setActive(true);
}

void Motorcycle::InitEffects() {
    if (!mTemplate->trailEffect.empty()) {
        mTrailEffect = VeskUtils::Instantiate(mTemplate->trailEffect).Get<ParticleSystem>();
        mTrailEffect->Stop();
    }
    if (!mAccelerateNode) return;
    for (Node& anchor : mAccelerateNode->children()) {
        auto& flame = GameManager::PlayITOEffect(mTemplate->accelerateEffect, &anchor).Get<ParticleSystem>();
        flame.Stop();
        mAccelerateEffects.emplace_back(flame);
    }
}

void Motorcycle::InitStates() {
    mMainFSM.Add(kRunning, {}, BindTo(this, &Motorcycle::UpdateRunning));
    mMainFSM.Add(kJumping, BindTo(this, &Motorcycle::EnterJumping), BindTo(this, &Motorcycle::UpdateJumping));
    mMainFSM.Add(kHangTime, BindTo(this, &Motorcycle::EnterHangTime), BindTo(this, &Motorcycle::UpdateHangTime));
    mMainFSM.Add(kOutControl, BindTo(this, &Motorcycle::EnterOutControl), BindTo(this, &Motorcycle::UpdateOutControl));
}

GameWorldMap& Motorcycle::gameWorldMap() const { return *mGameWorldMap; }
RigidBody& Motorcycle::mainRigidbody() const { return *mRigidbody; }

void Motorcycle::Play() {
    mPlayer->InterruptAttack(true);
    mMainFSM.setNextState(kRunning);
    mIsPlaying = true;
    mInitialHP = HP;
}

void Motorcycle::Stop() {
    mIsPlaying = false;
    mPlayer->InterruptAttack(true);
}

void Motorcycle::OnLateFrame() {
    mMainFSM.Update(Clock::delta());
    Aligning(Clock::delta());
    if (rank == mLastRank) return;
    mPlayer->setCrowned(rank == 0);
    mLastRank = rank;
    OnRankChanged();
}

void Motorcycle::Aligning(float seconds) {
    const float fullLean = mAttribute->mcf_max_yaw_angle;
    const float lean = std::clamp(mRigidbody->velocity().x * mAttribute->mcf_yaw_sensitivity, -fullLean, fullLean);
    const Quat leaning = FromEuler({0, lean * kYawPerLean, -lean});
    mChassis->setLocalRotation(Slerp(mChassis->localRotation(), leaning, seconds * kLeanRatePerSecond));
    KeepColliderUpright();
    mPlayer->setAniTurnValue(fullLean > 0 ? -SignedAngle(mChassis->localEuler().z) / fullLean : 0);
    Spin(*mFrontwheel, *mFrontwheelCollider, seconds);
    Spin(*mRearwheel, *mRearwheelCollider, seconds);
}

// It follows the lean by moving aside: tilted colliders wedge under one another and press a motorcycle into the road.
void Motorcycle::KeepColliderUpright() {
    mColliderBody->setRotation(node().rotation());
    mColliderBody->setPosition(node().position() + kRight * mChassis->up().x * kColliderLeanHeightMetres);
}

// Only the chassis leans and yaws. The body pitches on a ramp, and levels out again after it.
void Motorcycle::OnPhysicsStep() {
    const float pitch = std::clamp(SignedAngle(node().euler().x), -kMostPitchDegrees, kMostPitchDegrees);
    const bool levelling = mRigidbody->frozenRotation() == RigidBody::Frozen::all;
    node().setEuler({levelling ? Lerp(pitch, 0, Clock::kPhysicsStep) : pitch, 0, 0});
}

void Motorcycle::OnDestroy() {
    EndSlide();
    if (mTrailEffect) mTrailEffect->node().Destroy();
    if (mGameWorldMap) mGameWorldMap->RemovePlayer(*this);
}

}  // namespace rumble
