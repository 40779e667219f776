/*
 * Plays out a bonus shot at a chest that hovers before the rider. The chest drops in while a
 * gunsight swings across it, and BeAttacked freezes the sight, which settles hit or miss.
 * FlyWarhead then carries the warhead to Burst or Miss, and these report the outcome through the
 * callback.
 */
#include "race/boss/Treasure.h"

#include "data/GameManager.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "framework/platform/VeskApplication.h"
#include "race/boss/Warhead.h"
#include "race/map/Motions.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

/// Where the chest hovers, from the rider's place on the road's centre line.
const Vec3 kHoverOffset{0, 1, 15};
constexpr float kSightSwingMetres = 3.5f;
constexpr float kSightSwingSeconds = 1;
constexpr float kBullseyeMetres = 1;

constexpr float kDropMetres = 12;
constexpr float kDropSeconds = 0.6f;
const Vec3 kSquash{0.3f, -0.6f, 0.3f};
constexpr float kSquashDelaySeconds = 0.3f;
constexpr float kSquashSeconds = 1;
constexpr float kIdleSecondsPerTurn = 3;
constexpr float kLeaveMetres = 8;
constexpr float kLeaveSeconds = 0.6f;

constexpr float kWarheadMetresPerSecond = 12;
constexpr float kBurstRadiusMetres = 2;
constexpr float kOvershootMetres = 6;
constexpr int kCorkscrewTurns = 4;
constexpr float kCorkscrewSwingSeconds = 1;

}  // namespace

Treasure& Treasure::Create(Player& player) {
    auto& treasure = Templates::Instantiate("Entities/MapElement/Treasure/Treasure").Add<Treasure>();
    treasure.mFollowTarget = player.node();
    treasure.mPlayer = player;
    return treasure;
}

void Treasure::OnCreate() {
    mBox = node().DirectChild("box");
    mGunsight = node().DirectChild("gunsight");
    mWarheadRoot = node().DirectChild("warheadRoot");
    mWarheadRotate = mWarheadRoot->DirectChild("warheadRotate");
    SwingSight();
    DropIn();
}

void Treasure::SwingSight() {
    // Swings between -3.5 and 3.5. With the easing, the sight is within the 1 m bullseye for about
    // 0.18 seconds of each one-second pass.
    mGunsight->setLocalPosition({-kSightSwingMetres, 0, 0});
    Tween::MoveLocal(*mGunsight, Tween::Axis::x, kSightSwingMetres, kSightSwingSeconds)
        .With(Ease::inOutSine)
        .Looping(Tween::kForever, Tween::Loop::backAndForth)
        .OnRealTime();
}

void Treasure::DropIn() {
    mBox->setLocalPosition({0, kDropMetres, 0});
    Tween::MoveLocal(*mBox, Tween::Axis::y, 0, kDropSeconds).With(Ease::outBack).OnRealTime();
    Tween::PunchScale(*mBox, kSquash, kSquashSeconds).With(Ease::outSine).After(kSquashDelaySeconds).OnRealTime();
    // The idle spin waits for this turn to end, as both rotate the box. The squash is still
    // running then: it ends at 1.3 seconds, the turn at 0.6.
    Motions::Turn(*mBox, kUp, kDropSeconds).OnRealTime().Then([this] {
        Motions::Spin(*mBox, kIdleSecondsPerTurn);
        onEnterCompleted();
    });
}

bool Treasure::hasHitTheTarget() const { return std::abs(mGunsight->localPosition().x) < kBullseyeMetres; }

void Treasure::BeAttacked(Node& warhead, Outcome callback) {
    // OnFrame flies the warhead from now on, for as long as this is set.
    mWarheadObject = warhead;
    mOnAttackCompleted = std::move(callback);
    Warhead::Mount(warhead, *mWarheadRoot, *mWarheadRotate);
    const float secondsPerTurn = Random::Float(0.5f, 1);
    const float swingMetres = Random::Float(1.5f, 2);
    Motions::Turn(*mWarheadRotate, kForward, secondsPerTurn).Looping(kCorkscrewTurns).OnRealTime();
    Motions::SwingOut(warhead, swingMetres, kCorkscrewSwingSeconds).OnRealTime();
    Warhead::Ignite(warhead);

    // Must come before the test: hasHitTheTarget reads the sight's position, and FlyWarhead asks
    // again each frame and must get the same answer.
    Tween::KillAll(*mGunsight);
    if (!hasHitTheTarget()) return;
    GameManager::PlayEffect("Explode", &node());
    VeskApplication::Instance().TapticImpact(TapticImpactType::Medium);
}

void Treasure::Leave() {
    // The chest stops keeping pace, so the rider leaves it behind.
    mFollowTarget = nullptr;
    // The box is gone after a hit.
    if (!mBox) return;
    Tween::KillAll(*mBox);
    Motions::Turn(*mBox, kUp, kLeaveSeconds);
    Motions::Rise(*mBox, kLeaveMetres, kLeaveSeconds).With(Ease::inBack);
}

void Treasure::OnFrame() {
    // Dropping x keeps the chest on the centre line: a rider at (3, 0, 100) puts it at (0, 1,
    // 115).
    if (mFollowTarget) node().setPosition(mFollowTarget->position() * Vec3(0, 1, 1) + kHoverOffset);
    if (mWarheadObject) FlyWarhead();
}

void Treasure::FlyWarhead() {
    const bool onTarget = hasHitTheTarget();
    // A hit homes in on the box; a miss flies straight on.
    if (onTarget) mWarheadRoot->LookAt(mBox->position());
    const Vec3 step = mWarheadRoot->forward() * (Clock::delta() * kWarheadMetresPerSecond);
    mWarheadRoot->setLocalPosition(mWarheadRoot->localPosition() + step);

    // At most one of the two endings can run, as onTarget was read once above. That matters
    // because each of them clears mWarheadObject.
    if (onTarget && glm::distance(mWarheadObject->position(), mBox->position()) < kBurstRadiusMetres) Burst();
    if (!onTarget && mWarheadRoot->localPosition().z > kOvershootMetres) Miss();
}

void Treasure::Burst() {
    Warhead::Explode(mBox->position(), &node());
    // The diamonds start from the box, so this comes before it is destroyed. The player may be
    // gone by now.
    if (mPlayer) GameManager::PlayFlyEffect("Effect/Diamonds/Diamonds", *mBox, mPlayer->spinePoint());
    mBox->Destroy();
    SpendWarhead();
    mFollowTarget = nullptr;
    if (mOnAttackCompleted) mOnAttackCompleted(true);
}

void Treasure::Miss() {
    if (mOnAttackCompleted) mOnAttackCompleted(false);
    // Needs the warhead's position, so it precedes SpendWarhead.
    Warhead::Explode(mWarheadObject->position(), &node());
    SpendWarhead();
    Leave();
}

void Treasure::SpendWarhead() {
    // Only the mesh is hidden, the node itself stays. Clearing the reference is what ends the
    // flight.
    mWarheadObject->Get<MeshRenderer>().setEnabled(false);
    mWarheadObject = nullptr;
}

}  // namespace rumble
