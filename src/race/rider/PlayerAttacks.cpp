/*
 * Arms the rider and runs the attacks. SetWeapon works out the detection rays and puts the weapon
 * into a hand; Attack then picks a motion and starts a routine, Swing for one blow or Shoot for a
 * burst. Each routine waits for the motion's delay and a physics step before it calls the trigger,
 * which deals with the hit. InterruptAttack is the common way out: it stops the routine, clears
 * the aim and restarts the cooldown that CanAttack checks.
 */
#include "data/GameManager.h"
#include "data/shop/ShopDataWeapon.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/util/VeskUtils.h"
#include "race/rider/LevelRow.h"
#include "race/rider/Motorcycle.h"
#include "race/rider/Player.h"
#include "race/rider/RiderAnimation.h"
#include "race/rider/WeaponTrail.h"

namespace rumble {
namespace {

using namespace RiderAnimation;

constexpr float kWindUpShare = 0.15f;
constexpr float kAttackEffectSeconds = 2;
constexpr float kTrailSeconds = 2;

const Vec3 kSweepOrigin{0, 0.5f, 0};
const Vec3 kSwingOrigin{0, 1, -0.25f};
const Vec3 kPunchOrigin{0, 0.8f, -0.1f};

/// The rays along which a weapon finds its targets; the angles go from the right over the front to the left.
struct Fan {
    int rays;
    float firstDegrees;
    float stepDegrees;
};
// Eleven rays from 60 to 120 degrees, a narrow cone around straight ahead.
constexpr Fan kGunFan{11, 60, 6};
// Seven rays cover the half circle from right to left, 30 degrees apart.
constexpr Fan kSweepFan{7, 0, 30};
// Two rays only, straight to the right and straight to the left.
constexpr Fan kSwingFan{2, 0, 180};

std::vector<Vec3> DetectDirections(const WeaponTemplate& weapon, float reach) {
    // The gun is tested first, so a gun keeps its narrow fan even if its row allows several
    // targets.
    const Fan& fan = weapon.type == WeaponType::gun ? kGunFan : weapon.attackMultipleTargets ? kSweepFan : kSwingFan;
    std::vector<Vec3> directions;
    for (int ray = 0; ray < fan.rays; ++ray) {
        const float angle = glm::radians(fan.firstDegrees + fan.stepDegrees * ray);
        // Zero degrees is +x, the right, and 90 is +z, ahead: ray 3 of the sweep gives (0, 0,
        // reach).
        directions.push_back(Vec3(std::cos(angle), 0, std::sin(angle)) * reach);
    }
    return directions;
}

}  // namespace

void Player::SetWeapon(const WeaponTemplate& row, int level) { SetWeapon(row, LevelRow(row, level)); }
void Player::SetWeapon(const ShopDataWeapon& item) { SetWeapon(*item.templateRow(), *item.attribute()); }

void Player::SetWeapon(const WeaponTemplate& row, const WeaponAttributeTemplate& attribute) {
    // Only pointers are kept, so both rows must outlive their use here. They are set first because
    // bareHanded and MountWeapon read them.
    mWeapon = &row;
    mWeaponAttribute = &attribute;
    mAttackDetectDirections = DetectDirections(row, attribute.attackDistance);
    mAttackRefPoint->setLocalPosition(row.attackMultipleTargets ? kSweepOrigin
                                      : bareHanded()            ? kPunchOrigin
                                                                : kSwingOrigin);
    if (mWeaponObject) mWeaponObject->DestroyNow();
    if (!bareHanded()) MountWeapon();
}

void Player::MountWeapon() {
    mWeaponObject = VeskUtils::Instantiate(mWeapon->prefabPath, &node());
    HoldWeapon(false);
    mWeaponFireEffectObject = mWeaponObject->FindChild("fire");
    if (mWeaponFireEffectObject) mWeaponFireEffectObject->setActive(false);
    mWeaponTrail = VeskUtils::FindComponent<WeaponTrail>(mWeaponObject, "trail");
    if (!mWeaponTrail) return;
    mWeaponTrail->setEmit(false);
    mWeaponTrail->root = node();
}

void Player::HoldWeapon(bool inRightHand) {
    const std::string grip = mWeapon->type == WeaponType::gun ? "weaponGun" : "weapon";
    // The node's name is the grip plus the side, such as "weaponGunL" or "weaponR"; the rider's
    // skeleton must have each one that can be asked for.
    Node& hand = node().Descendant(grip + (inRightHand ? "R" : "L"));
    mWeaponObject->setParent(&hand, {.scale = Vec3(mWeaponAttribute->modelScale)});
}

// Reads the weapon's row without a check, so SetWeapon must have been called.
bool Player::bareHanded() const { return mWeapon->prefabPath.empty(); }
bool Player::weaponVisiable() const { return mWeaponObject && mWeaponObject->active(); }

void Player::setWeaponVisiable(bool visible) {
    if (mWeaponObject) mWeaponObject->setActive(visible);
}

bool Player::CanAttack() const {
    // With an interval of 1.5 s and the last attack at 10 s, the next is possible after 11.5 s.
    // The initial time of minus infinity makes a new rider ready at once. The animator must also
    // have settled in its riding state.
    return mWeapon && Clock::time() - mLastAttackTime > mWeaponAttribute->attackInterval &&
           !mAnimator->inTransition() && mAnimator->currentState().fullPathHash == kDriveStateID;
}

// Does not ask CanAttack itself, so the caller has to. The target and motion are stored first,
// because the effect and the routines read them.
void Player::Attack(Motorcycle& target, AttackTrigger onAttackTrigger) {
    mAttackTarget = target;
    mAttackMotion = Random::Pick(mWeapon->motionList).get();
    if (!mWeapon->attackEffect.empty()) ShowAttackEffect();
    mAnimator->CrossFadeNormalized(mAttackMotion->key, kWindUpShare);
    mLastAttackTime = Clock::time();
    // Ends any routine still running, so that two attacks never call their triggers side by side.
    StopRoutines();
    mAttacking = true;
    if (mWeapon->type == WeaponType::stick)
        StartRoutine(Swing(std::move(onAttackTrigger)));
    else if (mWeapon->type == WeaponType::gun)
        StartRoutine(Shoot(std::move(onAttackTrigger)));
}

void Player::ShowAttackEffect() {
    mLastAttackEffect = GameManager::PlayITOEffect(mWeapon->attackEffect, &node(), kAttackEffectSeconds);
    if (mLastAttackEffect->children().empty()) return;
    // The effect is mirrored by a negative x scale when the target is on the left.
    const Vec3 towardsTarget{targetIsRight() ? 1 : -1, 1, 1};
    mLastAttackEffect->children()[0].setLocalScale(towardsTarget * mWeaponAttribute->modelScale);
}

bool Player::targetIsRight() const { return mAttackTarget->node().position().x > node().position().x; }

// Turns the motion and the weapon to the target's side, and returns whether that is the right.
bool Player::ResetAttackDirection() {
    const bool right = targetIsRight();
    // The two flags decide together: a target on the right puts the weapon in the right hand,
    // unless the motion is marked as mirrored for weapons, which swaps the hands.
    if (mWeaponObject) HoldWeapon(right != mAttackMotion->weaponMirror);
    if (mWeaponTrail) {
        mWeaponTrail->setEmit(true);
        mWeaponTrail->setEmitTime(kTrailSeconds);
    }
    mAnimator->SetBool(kAniMirrorID, right != mAttackMotion->mirror);
    return right;
}

// Blows and shots land right after a physics step, when the colliders are where the nodes are.
Routine Player::Swing(AttackTrigger trigger) {
    ResetAttackDirection();
    co_await Wait::Seconds(mAttackMotion->attackTriggerDelay);
    co_await Wait::PhysicsStep();
    trigger(0);
    // Restarts the cooldown, so the interval counts from the blow and not from the start of the
    // wind-up. The attack effect is left to play out.
    InterruptAttack(false);
}

Routine Player::Shoot(AttackTrigger trigger) {
    mAnimator->SetBool(kShootingID, true);
    for (int fired = 0;;) {
        // Aiming again before each shot lets the gun change hands if the target has crossed to the
        // other side.
        TakeAim();
        co_await Wait::Seconds(mAttackMotion->attackTriggerDelay);
        co_await Wait::PhysicsStep();
        ShowShot();
        trigger(fired++);
        if (!mAttacking) co_return;  // What the hit set off has interrupted the burst.

        const int shots = mWeaponAttribute->attackTimes;
        // For a burst of 3, the trigger gets 0, 1 and 2, and onGunAttack passes (1, 3) and (2, 3)
        // in between. A target that dies from the last shot still counts as a complete burst.
        if (fired >= shots || !mAttackTarget || mAttackTarget->HP <= 0) co_return EndBurst(fired >= shots);
        onGunAttack(fired, shots);
    }
}

void Player::TakeAim() {
    const bool right = ResetAttackDirection();
    ikTarget = mAttackTarget->player()->spinePoint();
    // A two-handed gun leaves ikType at none, so OnAim turns body and head alike and moves neither
    // hand.
    if (mWeapon->singleHand) ikType = right ? IKType::rightHand : IKType::leftHand;
}

void Player::ShowShot() {
    if (mWeaponFireEffectObject) {
        // Switching the node off and on again restarts the muzzle effect for each shot.
        mWeaponFireEffectObject->setActive(false);
        mWeaponFireEffectObject->setActive(true);
    }
    if (mWeapon->sound) SampleSound2D::PlayEffect(mWeapon->sound->key);
}

// A burst that lost its target needs no cooling down.
void Player::EndBurst(bool complete) {
    // Must come first, because it sets mLastAttackTime to now, which the branch for a lost target
    // then overrides.
    InterruptAttack(false);
    if (complete) {
        onGunAttackOver(mWeaponAttribute->attackInterval);
    } else {
        mLastAttackTime = -INFINITY;
    }
}

void Player::InterruptAttack(bool killAttackEffect) {
    StopRoutines();
    mAnimator->SetBool(kShootingID, false);
    mAttacking = false;
    // An attack that is cut short costs the full interval too, and a call with no attack under way
    // also starts it anew.
    mLastAttackTime = Clock::time();
    ikTarget = nullptr;
    ikType = IKType::none;
    if (killAttackEffect && mLastAttackEffect) mLastAttackEffect->Destroy();
}

}  // namespace rumble
