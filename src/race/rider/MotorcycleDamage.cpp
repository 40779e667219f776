/*
 * Takes hits from riders and bosses, and turns a motorcycle into a wreck once its HP is gone. Both
 * forms of BeAttacked ask TakeHit whether the hit got through, then go to Reel while HP is left or
 * to Death otherwise. Death retires the riding parts and gives the chassis a body of its own,
 * which carries on with the old velocity. mIsWrecked keeps out later hits and a second Death.
 */
#include "data/GameManager.h"
#include "data/tables/items/WeaponTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/AutoTween.h"
#include "framework/sound/SampleSound2D.h"
#include "race/rider/Motorcycle.h"
#include "race/rider/Player.h"
#include "race/rider/RiderAnimation.h"

namespace rumble {
namespace {

constexpr std::string_view kHitSound = "1007";
constexpr std::string_view kWreckSound = "1008";
constexpr float kHitEffectSeconds = 1;
constexpr float kSpeedKeptWhenHit = 0.85f;
constexpr float kShoveMetresPerSecond = 12;

constexpr float kWreckKilograms = 200;
constexpr float kWreckDrag = 0.3f;
constexpr float kWreckAsideMetresPerSecond = 2;
/// The kick comes behind the tail, so that the wreck goes end over end.
const Vec3 kWreckKick{0, 9, 3};
const Vec3 kWreckKickPoint{0, 0.3f, -1.5f};

/// Out of the game at once, and gone at the end of the frame.
void Retire(Component& component) {
    component.setEnabled(false);
    component.Destroy();
}

}  // namespace

float Motorcycle::HPProgress() const { return static_cast<float>(HP) / static_cast<float>(mInitialHP); }

void Motorcycle::BeAttacked(Motorcycle& aggressor, const Vec3& hitPoint, int combo) {
    if (mIsWrecked) return;
    ShowHit(aggressor, hitPoint);
    if (!TakeHit(aggressor.player()->weaponAttribute()->ATK, &aggressor, combo)) return;
    if (HP > 0) return Reel(&aggressor);
    // Away from the aggressor: one at x 1 throws a victim at x 3 with +2, to the right.
    Death(aggressor.x() < x() ? kWreckAsideMetresPerSecond : -kWreckAsideMetresPerSecond);
}

void Motorcycle::BeAttacked(int atk) {
    if (mIsWrecked || !TakeHit(atk, nullptr, 0)) return;
    if (HP > 0) return Reel(nullptr);
    Death(0);
}

void Motorcycle::ShowHit(const Motorcycle& aggressor, const Vec3& hitPoint) {
    const WeaponTemplate& weapon = *aggressor.player()->weapon();
    Node& effect = GameManager::PlayITOEffect(weapon.hitEffect, &*mChassis, kHitEffectSeconds);
    effect.setPosition(weapon.hitEffectToHead ? mPlayer->hatMountPoint().position() : hitPoint);
}

// Returns whether the hit got past fever and shield.
bool Motorcycle::TakeHit(int atk, Motorcycle* aggressor, int combo) {
    const bool hurts = !mIsFever && !hasShield();
    if (hurts) {
        mPlayer->InterruptAttack(true);
        HP = std::max(HP - atk, 0);
        SampleSound2D::PlayEffect(kHitSound);
    } else if (!mIsFever) {
        // Reached only without fever, so a hit during fever does not use up the shield.
        ExpendShield();
    }
    // Listeners hear of a killing hit before Death runs: HP is already 0, but the rider is still
    // aboard.
    onBeAttacked(*this, aggressor, combo);
    return hurts;
}

void Motorcycle::Reel(const Motorcycle* aggressor) {
    const bool fromTheRight = aggressor && aggressor->x() > x();
    Vec3 velocity = mRigidbody->velocity() * kSpeedKeptWhenHit;
    if (aggressor && aggressor->player()->bareHanded()) {
        LoseControl();
        mPlayer->mainAnimator().Play(RiderAnimation::kDrive);
        velocity.x += fromTheRight ? -kShoveMetresPerSecond : kShoveMetresPerSecond;
    } else {
        mPlayer->Hurt(fromTheRight, velocity);
    }
    mRigidbody->setVelocity(velocity);
    if (!mBrokenEffect && HPProgress() < GameManager::config().Motorcycle_BrokenEffect_HP_Ratio) {
        mBrokenEffect = GameManager::PlayITOEffect("SmokeDarkSoftTrail", &node());
    }
}

void Motorcycle::Death(float offsetX) {
    if (std::exchange(mIsWrecked, true)) return;
    HP = 0;
    // onHangTimeExit promises its listeners an HP of 0 and a rider in place, so this comes after
    // the one and before he is let go.
    EndHangTime();
    SampleSound2D::PlayEffect(kWreckSound);
    StopTireEffect();
    mPlayer->setCrowned(false);

    // Read before Dismantle retires the body; chassis and rider are both given this velocity.
    const Vec3 velocity = mRigidbody->velocity();
    mPlayer->node().setParent(&node());
    Dismantle();
    ThrowChassis(velocity, offsetX);
    mPlayer->ExcuteDeath(velocity);
    OnWrecked();
}

void Motorcycle::Dismantle() {
    for (Collider* collider : mColliderBody->AllBelow<Collider>()) Retire(*collider);
    // The tween would go on moving the chassis against its new body.
    if (auto* tremble = mChassis->Find<AutoTween>()) tremble->DestroyNow();
    if (mAccelerateNode) mAccelerateNode->Destroy();
    mFrontwheelCollider->node().Destroy();
    mRearwheelCollider->node().Destroy();
    Retire(*mRigidbody);
    // Death can finish its work after this, because the component lasts until the end of the
    // frame.
    Retire(*this);
}

void Motorcycle::ThrowChassis(const Vec3& velocity, float offsetX) {
    mChassis->Get<Collider>().setEnabled(true);
    auto& wreck = mChassis->Add<RigidBody>();
    wreck.setDrag(kWreckDrag);
    wreck.setMass(kWreckKilograms);
    wreck.setVelocity(velocity);
    // The kick is in world axes, its point in the chassis's own. With an offsetX of 2 the kick is
    // (2, 9, 3).
    wreck.AddVelocityAt(kWreckKick + kRight * offsetX, mChassis->PointToWorld(kWreckKickPoint));
}

}  // namespace rumble
