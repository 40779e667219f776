/*
 * Hovers the copter, sweeps its gunfire along the road and hurts riders where it lands. During a
 * volley the aim moves from ahead of the target to around him as progress grows, while OnFrame
 * lets the sideways aim lag behind his steering. Each shot is shown, but hits are limited to one
 * per interval. The rotor sound lasts as long as the boss, the gun sound is faded out after each
 * volley.
 */
#include "race/boss/BossCopter.h"

#include "data/GameManager.h"
#include "data/tables/levels/BossAttributeTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/sound/SampleSound2D.h"
#include "race/rider/Motorcycle.h"

namespace rumble {
namespace {

constexpr std::string_view kRotorSound = "1029";
constexpr std::string_view kGunSound = "1030";
constexpr float kGunFadeSeconds = 0.3f;

/// It faces a point this far ahead of its target.
const Vec3 kGazeOffset{0, 0, 8};
constexpr float kBankGain = 0.1f;
constexpr float kTurnRate = 3;
constexpr float kBobMetres = 0.5f;
constexpr float kBobRadiansPerSecond = 6;

/// How fast the line of fire follows the target sideways, and where it begins and ends ahead of him.
constexpr float kTrackingRate = 3;
constexpr float kFirstShotMetres = 20;
constexpr float kLastShotMetres = -3;
const Vec3 kHitOffset{0, 0, -1};
constexpr float kHitRadiusMetres = 0.5f;
constexpr float kSecondsBetweenHits = 0.25f;

constexpr float kMuzzleMetres = 1.5f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kTracerStartMetres = 2;
constexpr float kTracerSeconds = 0.15f;
constexpr float kImpactSeconds = 1;

}  // namespace

void BossCopter::Init() {
    Boss::Init();
    SampleSound2D::PlayEffect(kRotorSound);
}

// Death cancels the pending calls, so a volley cut short gets no OnVolleyEnd; the gun must be
// silenced here too.
void BossCopter::OnDestroy() {
    SampleSound2D::StopEffect(kRotorSound);
    SampleSound2D::StopEffect(kGunSound);
}

void BossCopter::OnFrame() {
    Boss::OnFrame();
    if (!target) return;
    Hover();
    mShootTargetX = Lerp(mShootTargetX, target->position().x, Clock::delta() * kTrackingRate);
}

void BossCopter::Hover() {
    // Points from the gaze point to the body, so the body's forward axis looks away from the
    // player.
    const Vec3 away = body().position() - (target->position() + kGazeOffset);
    // The tilted up vector makes the bank: 5 m/s sideways gives (0.5, 1, 0), about 27 degrees.
    const Quat banked = Facing(away, {velocity().x * kBankGain, 1, 0});
    body().setRotation(Slerp(body().rotation(), banked, Clock::delta() * kTurnRate));
    body().setLocalPosition({0, kBobMetres * std::sin(kBobRadiansPerSecond * Clock::time()), 0});
}

void BossCopter::OnVolleyStart() {
    // Starts the aim right on the target, without the lag left from before.
    mShootTargetX = target->position().x;
    SampleSound2D::PlayEffect(kGunSound);
}

void BossCopter::Fire(float progress) {
    // At progress 0 the shot lands 20 m ahead, at 0.5 it lands 8.5 m ahead. In ten shots the last
    // has 0.9 and lands 0.7 m behind him.
    const Vec3 aim{mShootTargetX, 0, target->position().z + Lerp(kFirstShotMetres, kLastShotMetres, progress)};
    mImpact = aim;
    ShowShot(aim);
    // Only a hit starts the interval, so after misses the next shot can hurt at once.
    if (Clock::time() - mLastHitTime > kSecondsBetweenHits) HitRiderAt(aim);
}

void BossCopter::ShowShot(const Vec3& aim) {
    cannon().LookAt(aim);
    GameManager::TranslateEffectSimulationWorldToCustom(PlayAtMuzzle("weapon11", kFlashSeconds, kMuzzleMetres),
                                                        cannon());
    Node& tracer = PlayAtMuzzle("saoshedandao", kTracerSeconds, kTracerStartMetres);
    const float reachMetres = Random::Float(12, 24);
    // The tracer is a child of the cannon, so its local z runs along the barrel.
    Tween::MoveLocal(tracer, Tween::Axis::z, reachMetres, kTracerSeconds).With(Ease::linear);
    GameManager::PlayITOEffect("saoshedibiao", nullptr, kImpactSeconds).setPosition(aim);
}

void BossCopter::HitRiderAt(const Vec3& aim) {
    const std::vector<Collider*> struck =
        Physics::OverlapSphere(aim + kHitOffset, kHitRadiusMetres, {Layers::MaskOf(GameWorldUtils::Layer_Motor)});
    // Only the first collider found counts, so one shot hurts one rider at most.
    Motorcycle* victim = struck.empty() ? nullptr : struck.front()->node().FindAbove<Motorcycle>();
    if (!victim) return;
    mLastHitTime = Clock::time();
    GameManager::PlayITOEffect("hit", &victim->node(), kImpactSeconds).setLocalPosition(kUp);
    victim->BeAttacked(attribute().ATK);
}

void BossCopter::OnVolleyEnd() {
    mImpact.reset();
    AudioSource* gun = SampleSound2D::QueryEffect(kGunSound);
    if (!gun) return;
    // A fade still running from an earlier volley would compete with this one for the volume.
    Tween::KillAll(*gun);
    Tween::Property(*gun, &AudioSource::volume, &AudioSource::setVolume, 0.0f, kGunFadeSeconds).With(Ease::linear);
}

}  // namespace rumble
