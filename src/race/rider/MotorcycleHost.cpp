/*
 * Adapts the shared motorcycle to the player and turns physics contacts into race events. Play and
 * Stop change settings that the shared running state reads in later frames. A contact either
 * reports an obstacle or, if it is a hard enough hit on a rival, goes to Ram, which shares out
 * velocity before raising its event.
 */
#include "race/rider/MotorcycleHost.h"

#include "data/GameManager.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/rider/MotorcycleAI.h"

namespace rumble {
namespace {

constexpr float kRollOutDrag = 1;
constexpr float kRollOutBrakeFactor = 2;

/// Slower contacts are mere jostling.
constexpr float kRamMetresPerSecond = 4;
constexpr float kRamShareOfSpeed = 0.5f;
constexpr float kMostRamSidewaysMetresPerSecond = 12;
constexpr float kReboundSeconds = 0.3f;
constexpr float kMostReboundMetres = 1.5f;
constexpr float kSparksSeconds = 2;

}  // namespace

MotorcycleHost& MotorcycleHost::Create(const MotorcycleTemplate& row, int motorLevel, GameWorldMap& map,
                                       std::string defaultTireEffectName) {
    auto& host = Motorcycle::Create<MotorcycleHost>(row, motorLevel, map);
    host.defaultTireEffectName = std::move(defaultTireEffectName);
    return host;
}

void MotorcycleHost::Init(GameWorldMap& map) {
    Motorcycle::Init(map);
    // UpdateRunning calls FeelSurface only while this is set, so it governs tire effects and
    // slow-zone drag as well as the trace.
    enableTireTrace = !templateRow().tireTrace.empty();
}

void MotorcycleHost::Play() {
    Motorcycle::Play();
    mcf_horizontal_sensitivity = GameManager::sensitivityValue();
}

void MotorcycleHost::Stop() {
    Motorcycle::Stop();
    drive = false;
    mainRigidbody().setDrag(kRollOutDrag);
    mcf_max_brakeTorque *= kRollOutBrakeFactor;
}

void MotorcycleHost::OnContact(const Contact& contact) {
    if (contact.node.layer() == GameWorldUtils::Layer_Obstacle) return onHitObstacle();
    auto* rival = contact.node.Find<MotorcycleAI>();
    if (rival && glm::length(contact.relativeVelocity) > kRamMetresPerSecond) Ram(*rival, contact);
}

void MotorcycleHost::Ram(Motorcycle& rival, const Contact& contact) {
    Node& sparks = GameManager::PlayITOEffect("pengzhuang01", &rival.node(), kSparksSeconds);
    sparks.setPosition(contact.point);
    sparks.setRotation(Facing(-contact.normal));

    Vec3 impulse = contact.relativeVelocity * kRamShareOfSpeed;
    impulse.x = std::clamp(impulse.x, -kMostRamSidewaysMetresPerSecond, kMostRamSidewaysMetresPerSecond);
    // In the out-of-control state Steer does not run, so the sideways knock given below is not
    // overwritten at once.
    rival.LoseControl();
    rival.mainRigidbody().setVelocity(rival.mainRigidbody().velocity() - impulse);
    mainRigidbody().setVelocity(mainRigidbody().velocity() + kForward * impulse.z);
    // The player's own sideways rebound goes through targetX, because Steer recomputes the x
    // velocity from it. An impulse of 3 across moves the target 0.9 m; from 5 upwards the limit of
    // 1.5 m holds.
    targetX += std::clamp(impulse.x * kReboundSeconds, -kMostReboundMetres, kMostReboundMetres);
    onStrikeAI(LengthSquared(impulse));
}

void MotorcycleHost::OnTrigger(Collider& other) {
    if (other.node().layer() != GameWorldUtils::Layer_Rocket) return;
    // Disabled before the event, so the same pick-up cannot trigger again.
    other.setEnabled(false);
    onGetRocket(other);
}

}  // namespace rumble
