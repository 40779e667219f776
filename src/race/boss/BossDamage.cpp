/*
 * Takes a warhead from launch to impact and charges the boss for it. BeAttacked mounts it and
 * starts its corkscrew, then FlyWarhead, called each frame while there is one, moves it until it
 * strikes.
 */
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "framework/platform/VeskApplication.h"
#include "race/boss/Boss.h"
#include "race/boss/Warhead.h"
#include "race/map/Motions.h"
#include "race/rider/Motorcycle.h"

namespace rumble {
namespace {

constexpr float kWarheadMetresPerSecond = 20;
constexpr int kCorkscrewTurns = 5;
constexpr float kCorkscrewSecondsPerTurn = 0.5f;
constexpr float kCorkscrewMetres = 2;
constexpr float kTrailLingerSeconds = 2;

}  // namespace

void Boss::BeAttacked(Node& warhead, Motorcycle& aggressor) {
    mAggressor = aggressor;
    mWarheadObject = warhead;
    Warhead::Mount(warhead, *mWarheadRoot, *mWarheadRotate);
    const int startDegrees = Random::Int(0, 360);
    const float swingSeconds = Random::Float(0.85f, 1);
    // The rotating node serves one warhead after another, so the last one's twist must stop first.
    Tween::KillAll(*mWarheadRotate);
    mWarheadRotate->setLocalEuler({0, 0, startDegrees});
    Motions::Turn(*mWarheadRotate, kForward, kCorkscrewSecondsPerTurn).Looping(kCorkscrewTurns);
    Motions::SwingOut(warhead, kCorkscrewMetres, swingSeconds);
    mWarheadTrail = Warhead::Ignite(warhead);
    VeskApplication::Instance().TapticImpact(TapticImpactType::Medium);
}

void Boss::FlyWarhead() {
    // Without its aggressor the warhead bursts where it is and costs no hit point.
    if (!mAggressor) return DetonateWarhead(nullptr);
    mWarheadRoot->LookAt(mAttackTarget->position());
    const float step = Clock::delta() * kWarheadMetresPerSecond;
    // Both nodes are children of the boss, so local positions compare directly and the warhead
    // closes in at 20 m/s however fast the boss drives. Within one step it counts as a hit, so it
    // can't overshoot.
    if (glm::distance(mWarheadRoot->localPosition(), mAttackTarget->localPosition()) > step) {
        return mWarheadRoot->setPosition(mWarheadRoot->position() + mWarheadRoot->forward() * step);
    }
    DetonateWarhead(mAttackTarget.get());
    // The last hit point skips RefreshAttribute, which has no phase for 0.
    if (--mHP > 0) return RefreshAttribute();
    Die();
}

void Boss::DetonateWarhead(Node* effectParent) {
    Warhead::Explode(mWarheadObject->position(), effectParent);
    if (mWarheadTrail) {
        // Detached, the trail outlives the warhead and can fade out.
        mWarheadTrail->setParent(nullptr);
        mWarheadTrail->DestroyAfter(kTrailLingerSeconds);
    }
    mWarheadObject->Destroy();
    mWarheadObject = nullptr;
    mAggressor = nullptr;
}

}  // namespace rumble
