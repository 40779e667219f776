/*
 * Runs the timed boost and fever, and the shield, which lasts until it is expended. Starting a
 * boost or fever sets its time and CountDownAbilities ends it; fever asks for a boost as well, but
 * the two are counted down apart. The shield has no flag of its own: the effect node in
 * mShieldEffect is the shield.
 */
#include "data/GameManager.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/sound/SampleSound2D.h"
#include "race/rider/Motorcycle.h"

namespace rumble {
namespace {

/// A ribbon asks for a boost on every frame that the wheel is on it.
constexpr double kSecondsBetweenPushes = 0.3;
constexpr float kShieldShardsSeconds = 2;
constexpr std::string_view kShieldBreakSound = "1034";

/// Counts a time down, and tells whether it has run out.
bool RunsOut(float& remainingSeconds, float seconds) {
    remainingSeconds -= seconds;
    // A time of exactly 0 is still running, so it ends one countdown later.
    return remainingSeconds < 0;
}

}  // namespace

void Motorcycle::StartAccelerate(float duration) {
    // Stands before the test below so that a request too early for another push still prolongs the
    // boost. With 2 seconds left, a request for 1.5 changes nothing.
    mAccelerateTimeRemaining = std::max(duration, mAccelerateTimeRemaining);
    if (Clock::time() - mLastAccelerateTime <= kSecondsBetweenPushes) return;
    if (!std::exchange(mIsAccelerating, true)) {
        for (const auto& flame : mAccelerateEffects) flame->Play();
    }
    mLastAccelerateTime = Clock::time();
    mRigidbody->setVelocity(mRigidbody->velocity() + node().forward() * mAttribute->mcf_accelerate_sprintForce);
    onAccelerate(true);
}

void Motorcycle::StopAccelerate() {
    if (!std::exchange(mIsAccelerating, false)) return;
    onAccelerate(false);
    for (const auto& flame : mAccelerateEffects) flame->Stop();
}

void Motorcycle::StartFever(float duration) {
    // A renewed fever takes the new time, even a shorter one, and keeps the effect it has.
    mFeverTimeRemaining = duration;
    StartAccelerate(duration);
    if (!std::exchange(mIsFever, true)) mFeverEffectObject = GameManager::PlayITOEffect("wudi", &node());
}

void Motorcycle::StartFever() { StartFever(mAttribute->feverDuration); }

void Motorcycle::StopFever() {
    // setIsFever can raise the flag without an effect, hence the second test.
    if (std::exchange(mIsFever, false) && mFeverEffectObject) mFeverEffectObject->Destroy();
}

void Motorcycle::CountDownAbilities(float seconds) {
    if (mIsAccelerating && RunsOut(mAccelerateTimeRemaining, seconds)) StopAccelerate();
    if (mIsFever && RunsOut(mFeverTimeRemaining, seconds)) StopFever();
}

void Motorcycle::StartCapacity() {
    if (mTemplate->capacity == MotorCapacity::fever) StartFever(mTemplate->capacityDuration);
    if (mTemplate->capacity == MotorCapacity::acc) StartAccelerate(mTemplate->capacityDuration);
}

void Motorcycle::AppendShield() {
    if (!mShieldEffect) mShieldEffect = GameManager::PlayITOEffect("shieldrotating", &node());
}

void Motorcycle::ExpendShield() {
    if (!mShieldEffect) return;
    std::exchange(mShieldEffect, nullptr)->Destroy();
    GameManager::PlayITOEffect("shieldbroken", &node(), kShieldShardsSeconds);
    SampleSound2D::PlayEffect(kShieldBreakSound);
}

}  // namespace rumble
