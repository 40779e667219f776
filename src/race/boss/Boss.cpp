/*
 * Sets a boss up from its table row, drives it along the road, and picks its phase by the hit
 * points lost. Create must set the row before Init, which reads it; Play then starts the timed
 * swerves and volleys. OnFrame does the steady work: it moves the boss, drops pick-ups and flies
 * an incoming warhead.
 */
#include "race/boss/Boss.h"

#include "data/GameManager.h"
#include "data/tables/References.h"
#include "data/tables/levels/BossTemplate.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Templates.h"
#include "race/boss/BossCar.h"
#include "race/boss/BossCopter.h"
#include "race/map/Wreckage.h"

namespace rumble {
namespace {

constexpr float kTopMetresPerSecond = 80;
/// The share of the forward speed that goes sideways for each metre to its side of the road.
constexpr float kSteeringGain = 0.1f;
constexpr float kAtSideMetres = 0.3f;
constexpr float kSideCheckSeconds = 1;

constexpr float kPickUpLeadMetres = 50;
constexpr float kPickUpSeconds = 10;
/// It keeps out of a pick-up's way for this long.
constexpr float kHoldSideSeconds = 2;

constexpr float kDebrisMetresPerSecond = 32;

}  // namespace

Boss& Boss::Create(const BossTemplate& row) {
    if (row.type != BossType::car && row.type != BossType::copter) throw Error("boss {} is of no known type", row.key);
    // RefreshAttribute divides by maxHP and needs at least one phase to choose from.
    if (row.attributeList.empty() || row.maxHP < 1) throw Error("boss {} needs a phase and a hit point", row.key);
    Required(row.attributeList, row.key);
    Node& node = Templates::Instantiate(row.prefabPath);
    Boss& boss = row.type == BossType::car ? static_cast<Boss&>(node.Add<BossCar>()) : node.Add<BossCopter>();
    boss.mTemplate = &row;
    // Init is virtual, so the car's or copter's own set-up runs here, once mTemplate is there to
    // read.
    boss.Init();
    return boss;
}

void Boss::Init() {
    mAttackTarget = node().DirectChild("attackTarget");
    mBodyRoot = node().DirectChild("body");
    mCannon = node().Descendant("cannon");
    mWarning = node().FindChild("warning");
    mWarheadRoot = Node::Create("warheadRoot", &node());
    mWarheadRotate = Node::Create("warheadRotateNode", mWarheadRoot.get());

    // Must come before RefreshAttribute: with mHP at 0 the lost share would be 1, which points one
    // past the last phase.
    mHP = mTemplate->maxHP;
    RefreshAttribute();
    mFollowTargetX = -mTemplate->halfRoadWidth;
    node().setPosition({mFollowTargetX, mTemplate->driveHeight, mAttribute->keepDistance});
    mNextWeaponGenerateZ = mAttribute->generateRocketInterval;
}

void Boss::Play() {
    // A revive plays it again, which must not double its swerves and volleys.
    CancelCalls();
    OnRandomFollow();
    AwaitVolley();
}

void Boss::OnFrame() {
    if (target) Follow();
    // With an interval of 200, the first pick-up appears at z = 200 once the boss passes 150, the
    // next at 400.
    if (mNextWeaponGenerateZ < node().position().z + kPickUpLeadMetres) DropRocket();
    if (mWarheadObject) FlyWarhead();
}

// Speeds up towards the top speed while it is nearer than keepDistance, and otherwise slows
// towards a stop until the target catches up. Sideways speed scales with forward speed: at 40 m/s,
// 3 m from its side and with mFollowLerp at 1, it is 40 * 3 * 0.1 = 12 m/s.
void Boss::Follow() {
    const float seconds = Clock::delta();
    const Vec3 position = node().position();
    const bool tooNear = position.z - target->position().z < mAttribute->keepDistance;
    mFollowLerp = Clamp01(mFollowLerp + seconds);
    mVelocity.z = Lerp(mVelocity.z, tooNear ? kTopMetresPerSecond : 0, seconds);
    // Squared for a soft start: half a second after a change of side it steers with a quarter of
    // its force.
    mVelocity.x = mVelocity.z * mFollowLerp * mFollowLerp * (mFollowTargetX - position.x) * kSteeringGain;
    node().setPosition(position + mVelocity * seconds);
}

// Checks each second, and changes sides only by chance and only once it has reached its present
// side.
void Boss::OnRandomFollow() {
    if (std::abs(node().position().x - mFollowTargetX) < kAtSideMetres && Random::Int(0, 2) == 0) {
        mFollowLerp = 0;
        mFollowTargetX = -mFollowTargetX;
    }
    CallAfter(kSideCheckSeconds, &Boss::OnRandomFollow);
}

void Boss::DropRocket() {
    Node& pickUp = Templates::Instantiate("Entities/Boss/rocket");
    GameManager::PlayITOEffect("daoju", &pickUp);
    // Halfway out on the side the boss is not steering for: with a target of -4 it lies at x = 2.
    pickUp.setPosition({-mFollowTargetX / 2, 0, mNextWeaponGenerateZ});
    pickUp.DestroyAfter(kPickUpSeconds);
    mNextWeaponGenerateZ += mAttribute->generateRocketInterval;
    CancelCall(&Boss::OnRandomFollow);
    CallAfter(kHoldSideSeconds, &Boss::OnRandomFollow);
}

// Splits the hit points evenly among the phases. With 4 points and 2 phases, 4 and 3 left give
// index 0, 2 and 1 left give index 1. Must not be called at 0 points.
void Boss::RefreshAttribute() {
    const Rows<BossAttributeTemplate>& phases = mTemplate->attributeList;
    const float lostShare = static_cast<float>(mTemplate->maxHP - mHP) / static_cast<float>(mTemplate->maxHP);
    const BossAttributeTemplate& phase = *phases.at(static_cast<size_t>(lostShare * static_cast<float>(phases.size())));
    // The exchange has already stored the new phase when the handler runs. The first call passes
    // null as the old one.
    if (&phase != mAttribute) OnAttributeChanged(phase, std::exchange(mAttribute, &phase));
}

void Boss::OnAttributeChanged(const BossAttributeTemplate& newAttribute, const BossAttributeTemplate* oldAttribute) {
    const std::string& effect = newAttribute.triggerEffect;
    // An empty name leaves the old effect playing, and the same name does not restart it.
    if (effect.empty() || (oldAttribute && oldAttribute->triggerEffect == effect)) return;
    if (mTriggerEffect) mTriggerEffect->Destroy();
    mTriggerEffect = GameManager::PlayITOEffect(effect, &node());
}

void Boss::Die() {
    // Listeners hear of the death while the node is still whole.
    onDeath();
    Wreckage::BreakApart(node(), nullptr, Normalized(mVelocity) * kDebrisMetresPerSecond);
    CancelCalls();
    Destroy();
}

}  // namespace rumble
