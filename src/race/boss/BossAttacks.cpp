/*
 * Runs the boss's attack cycle as a chain of delayed calls: wait, warn, fire a volley, wait again.
 * Each step schedules the next, so the cycle goes on until the calls are cancelled. Subclasses
 * supply the shots through Fire.
 */
#include "data/GameManager.h"
#include "data/tables/levels/BossTemplate.h"
#include "engine/core/math/Random.h"
#include "race/boss/Boss.h"

namespace rumble {
namespace {

/// How long the sign above it announces a volley.
constexpr float kWarningSeconds = 0.9f;

}  // namespace

// With attackCD at 3 the sign shows at 2.1 seconds; below 0.9 it shows without delay.
void Boss::AwaitVolley() {
    CallAfter(std::max(0.0f, mAttribute->attackCD - kWarningSeconds), &Boss::ShowWarning);
    CallAfter(mAttribute->attackCD, &Boss::PreAttack);
}

void Boss::ShowWarning() {
    if (mWarning) mWarning->setActive(true);
}

void Boss::PreAttack() {
    if (mWarning) mWarning->setActive(false);
    if (!target) return AwaitVolley();
    // At least one shot, which also keeps the division in ExcuteAttack away from zero.
    mAttackTimes = mMaxAttackTimes = std::max(1, Random::Int(mAttribute->attackMinComb, mAttribute->attackMaxComb + 1));
    OnVolleyStart();
    ExcuteAttack();
}

void Boss::ExcuteAttack() {
    // Four shots get progress 0, 0.25, 0.5 and 0.75; it never reaches 1.
    if (target) Fire(1 - static_cast<float>(mAttackTimes) / static_cast<float>(mMaxAttackTimes));
    // A target lost in mid-volley ends it early, and OnVolleyEnd still runs.
    if (target && --mAttackTimes > 0) return CallAfter(mAttribute->attackCombInterval, &Boss::ExcuteAttack);
    AwaitVolley();
    OnVolleyEnd();
}

Node& Boss::PlayAtMuzzle(std::string_view effect, float seconds, float distance) const {
    Node& played = GameManager::PlayITOEffect(effect, &cannon(), seconds);
    played.setLocalPosition({0, 0, distance});
    return played;
}

}  // namespace rumble
