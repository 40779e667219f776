#include "playtest/LineChoice.h"

#include "app/game_scene/GameScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/boss/BossCopter.h"
#include "race/map/elements/MapElement.h"
#include "race/rider/MotorcycleHost.h"

namespace rumble {
namespace {

using namespace GameWorldUtils;

constexpr float kSightMetres = 48;
constexpr float kOutermostLineX = 4.25f;
constexpr float kLineSpacingMetres = 0.25f;
constexpr float kHalfLengthMetres = 1.1f;
/// What a metre of changing one's mind costs, against the values below.
constexpr float kCostOfSteering = 0.25f;
/// A thing this far ahead counts half.
constexpr float kHalfWeightMetres = 14;
constexpr float kFightingGapMetres = 1.25f;
constexpr float kFightingRangeMetres = 24;
/// The helicopter's fire follows a rider, so he waits until it is this near before he swerves.
constexpr float kSwerveFromFireMetres = 9;

/// A stretch of road that is worth riding over, or, with a negative value, avoiding.
struct Patch {
    float x;
    float halfWidth;
    /// Where it begins and ends, ahead of the motorcycle's middle.
    float near;
    float far;
    float value;
};

/// The value of what is on a layer, and how much wider than it is it should be taken to be.
struct Worth {
    float value = 0;
    float marginMetres = 0;
};

Worth WorthOf(const Collider& collider, const MotorcycleHost& host) {
    const auto* element = collider.node().FindAbove<MapElement>();
    const float deadly = host.isFever() ? -20 : -200;
    switch (collider.node().layer()) {
        case Layer_Vehicle: return {deadly, 0.8f};
        case Layer_Walker: return {deadly, 1.3f};
        case Layer_Grenade: return {-30, 0.9f};
        case Layer_Obstacle: return {element && element->type() == MapElementType::AirBlock ? 0.0f : -12, 0.6f};
        case Layer_SlowZone: return {-10, 0.2f};
        case Layer_AccelerationRibbon: return {12, -0.5f};
        case Layer_Gem: return {3, 0.2f};
        case Layer_Rocket: return {25, 0};
        default: return {};
    }
}

/// A rival is in the way, and worth being beside.
void AddRival(const Vec3& rival, const Vec3& own, std::vector<Patch>& patches) {
    const float ahead = rival.z - own.z;
    if (ahead > kFightingRangeMetres) return;
    // He rides along, so there is more time to reach him than his distance says.
    const float when = kHalfWeightMetres + 2 * std::abs(ahead);
    patches.push_back({rival.x, 0.8f, when, when, -8});
    for (const float side : {-1.0f, 1.0f})
        patches.push_back({rival.x + side * kFightingGapMetres, 0.4f, when, when, 12});
}

void AddGunfire(const Boss* boss, const Vec3& own, std::vector<Patch>& patches) {
    const auto* copter = dynamic_cast<const BossCopter*>(boss);
    if (!copter || !copter->impact() || copter->impact()->z - own.z > kSwerveFromFireMetres) return;
    // Taken to lie a little to the outside, which sends the rider towards the side with more room.
    patches.push_back({copter->impact()->x * 1.1f, 2, kSwerveFromFireMetres, kSwerveFromFireMetres, -60});
}

/// Where something thrown will cross the motorcycle's path.
float ArrivalX(const Collider& collider, const MotorcycleHost& host) {
    const Vec3 at = collider.bounds().center();
    if (collider.node().layer() != Layer_Grenade) return at.x;
    const Vec3 velocity = collider.body()->velocity();
    const float closingSpeed = std::max(1.0f, host.node().Get<RigidBody>().velocity().z - velocity.z);
    return at.x + velocity.x * (at.z - host.node().position().z) / closingSpeed;
}

std::vector<Patch> LookAhead(const MotorcycleHost& host) {
    const Vec3 own = host.node().position();
    const Physics::Box view{{0, 1.2f, own.z + kSightMetres / 2 - kHalfLengthMetres},
                            {kOutermostLineX + 1, 1.3f, kSightMetres / 2}};
    std::vector<Patch> patches;
    for (const Collider* collider : Physics::OverlapBox(view)) {
        if (const auto* rider = collider->node().FindAbove<Motorcycle>()) {
            if (rider != &host && collider->node().layer() == Layer_Motor)
                AddRival(rider->node().position(), own, patches);
        } else if (const Worth worth = WorthOf(*collider, host); worth.value != 0) {
            const Bounds box = collider->bounds();
            patches.push_back({ArrivalX(*collider, host), box.size().x / 2 + worth.marginMetres,
                               box.min.z - own.z - kHalfLengthMetres, box.max.z - own.z + kHalfLengthMetres,
                               worth.value});
        }
    }
    return patches;
}

float Score(float line, const MotorcycleHost& host, const std::vector<Patch>& patches) {
    // Steering closes a fixed share of the gap to the line with every metre driven.
    const float gap = host.node().position().x - line;
    const auto xAfter = [&](float metres) {
        return line + gap * std::exp(-host.mcf_horizontal_sensitivity * std::max(metres, 0.0f));
    };
    float score = -kCostOfSteering * std::abs(line - host.targetX);
    for (const Patch& patch : patches) {
        const float entry = xAfter(patch.near) - patch.x;
        const float exit = xAfter(patch.far) - patch.x;
        const float offCentre = entry * exit < 0 ? 0 : std::min(std::abs(entry), std::abs(exit));
        if (offCentre > patch.halfWidth) continue;
        // Grazing counts less than a full hit, so that there is always a way to lean out of trouble.
        const float depth = 1 - offCentre / patch.halfWidth / 2;
        score += patch.value * depth / (1 + std::max(patch.near, 0.0f) / kHalfWeightMetres);
    }
    return score;
}

}  // namespace

float ChooseLine(const GameScene& scene) {
    const MotorcycleHost& host = *scene.host();
    std::vector<Patch> patches = LookAhead(host);
    AddGunfire(scene.boss(), host.node().position(), patches);
    std::pair<float, float> best{-INFINITY, 0};
    for (float line = -kOutermostLineX; line <= kOutermostLineX; line += kLineSpacingMetres) {
        best = std::max(best, {Score(line, host, patches), line});
    }
    return best.second;
}

}  // namespace rumble
