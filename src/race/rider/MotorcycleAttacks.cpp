/*
 * Finds a rider of another group within reach, waits until he has been there long enough, and
 * strikes with the weapon in hand. AutoAttack goes from DetectAttackTarget to Attack, which hands
 * the player a callback; a call of that is one blow or shot, dealt by Wound, Sweep or Strike.
 * These end in the victim's BeAttacked, which decides on the damage.
 */
#include "data/tables/items/WeaponTemplate.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/rider/Motorcycle.h"
#include "race/rider/Player.h"

#include <ranges>

namespace rumble {
namespace {

constexpr LayerMask kMotorcycleLayers = Layers::MaskOf(GameWorldUtils::Layer_Motor);
constexpr float kDetectionHeightMetres = 0.5f;
constexpr int kMostSweptColliders = 8;
/// The arc of a blow, from straight ahead.
constexpr int kFirstBlowDegrees = 30;
constexpr int kLastBlowDegrees = 135;
constexpr int kBlowStepDegrees = 15;
constexpr float kPunchRecoilMetres = 1.5f;
constexpr float kTorsoRadiusMetres = 0.3f;

}  // namespace

// Time with a target in reach fills the buffer, and time without one drains it.
void Motorcycle::AutoAttack() {
    if (!mCanAttack || !mIsPlaying || !mPlayer->CanAttack()) return;
    Motorcycle* target = DetectAttackTarget();
    if (!target) {
        // Draining rather than clearing forgives a short loss of the target: 0.3 seconds in reach
        // and 0.1 out of it leave 0.2.
        mAttackBufferTime = std::max(0.0f, mAttackBufferTime - Clock::delta());
    } else if (mAttackBufferTime < mPlayer->weapon()->attackBufferTime) {
        mAttackBufferTime += Clock::delta();
    } else {
        // The buffer stays full after an attack, so while a target remains the next one waits only
        // for CanAttack.
        Attack(*target);
    }
}

Motorcycle* Motorcycle::DetectAttackTarget() const {
    const Vec3 origin = mPlayer->node().PointToWorld(kUp * kDetectionHeightMetres);
    Hit hit;
    for (const Vec3& reach : mPlayer->attackDetectDirections()) {
        if (Motorcycle* target = Linecast(origin, origin + reach, hit)) return target;
    }
    return nullptr;
}

// Null unless the first motorcycle on the line is of the other side.
Motorcycle* Motorcycle::Linecast(const Vec3& origin, const Vec3& destination, Hit& hit) const {
    const std::optional<Hit> first = Physics::CastLine(origin, destination, {kMotorcycleLayers});
    if (!first || !first->collider->body()) return nullptr;
    hit = *first;
    auto* other = first->collider->body()->node().Find<Motorcycle>();
    return other && other->groupID != groupID ? other : nullptr;
}

void Motorcycle::Attack(Motorcycle& target) {
    onTriggerAttack();
    // The target is held by a Ref, as he may be gone when the callback runs. The side is fixed
    // now, so a stick swings that way even if he has crossed over since.
    mPlayer->Attack(target, [this, target = Ref(target), right = target.x() > x()](int combo) {
        const WeaponTemplate& weapon = *mPlayer->weapon();
        if (weapon.type != WeaponType::stick) {
            if (target && target->HP > 0 && target->player()) Wound(*target, combo);  // A gun never misses.
        } else if (weapon.attackMultipleTargets) {
            Sweep(combo);
        } else {
            Strike(right, combo);
        }
    });
}

void Motorcycle::Sweep(int combo) {
    const std::vector<Collider*> inReach =
        Physics::OverlapSphere(mPlayer->attackRefPoint().position(), mPlayer->weaponAttribute()->attackDistance,
                               {.layers = kMotorcycleLayers, .triggers = false});
    // The limit counts colliders, not riders, and comes before the group test, so those of the own
    // side take up places too.
    const size_t swept = std::min<size_t>(inReach.size(), kMostSweptColliders);
    for (const Collider* collider : std::span(inReach).first(swept)) {
        auto* victim = collider->node().FindAbove<Motorcycle>();
        if (victim && victim->groupID != groupID) Wound(*victim, combo);
    }
}

void Motorcycle::Strike(bool right, int combo) {
    const Node& shoulder = mPlayer->attackRefPoint();
    const float reach = mPlayer->weaponAttribute()->attackDistance;
    const float side = right ? 1 : -1;
    Hit hit;
    // A fan of eight lines from 30 to 135 degrees, turned to the left by a negative side; the
    // first to find an enemy ends the blow.
    for (int degrees = kFirstBlowDegrees; degrees <= kLastBlowDegrees; degrees += kBlowStepDegrees) {
        const Vec3 end = shoulder.PointToWorld(AboutAxis(kUp, side * degrees) * kForward * reach);
        if (Motorcycle* victim = Linecast(shoulder.position(), end, hit)) {
            victim->BeAttacked(*this, hit.point, combo);
            // A punch moves the puncher's own target away from the victim: 1.5 metres to the left
            // when he is on the right.
            if (mPlayer->bareHanded()) targetX -= side * kPunchRecoilMetres;
            return;
        }
    }
}

// Hits the victim on that side of the chest which faces this rider.
void Motorcycle::Wound(Motorcycle& victim, int combo) {
    const Vec3 chest = victim.player()->spinePoint().position();
    victim.BeAttacked(*this, chest + Normalized(mPlayer->spinePoint().position() - chest) * kTorsoRadiusMetres, combo);
}

}  // namespace rumble
