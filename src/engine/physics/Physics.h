#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace rumble {

class Collider;

/// Where a cast met a collider.
struct Hit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions to the world of colliders. They see each collider where its node stands now, and a cast ignores
/// every collider that it starts inside. Directions need not have unit length.
namespace Physics {

constexpr float kUnlimited = INFINITY;
constexpr LayerMask kDefaultLayers = Layers::kAll & ~Layers::MaskOf(Layers::kIgnoreRaycast);

/// Which colliders a query sees, by their own nodes' layers: `{mask}` or `{.layers = mask, .triggers = false}`.
struct Filter {
    LayerMask layers = kDefaultLayers;
    bool triggers = true;
};

struct Box {
    Vec3 center{0};
    Vec3 halfExtents{0};
    Quat rotation{1, 0, 0, 0};
};

std::optional<Hit> CastRay(const Vec3& origin, const Vec3& direction, float distance, const Filter& filter = {});
std::optional<Hit> CastLine(const Vec3& from, const Vec3& to, const Filter& filter = {});
std::optional<Hit> CastBox(const Box& box, const Vec3& direction, float distance, const Filter& filter = {});

/// Both list the colliders in the order in which they became live.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, const Filter& filter = {});
std::vector<Collider*> OverlapBox(const Box& box, const Filter& filter = {});

// For the host.

/// Puts the bodies' nodes at their simulated poses, for the components' physics steps.
void BeginStep();
/// Simulates one step and gives its notices.
void Simulate();
/// Puts the bodies' nodes between their last two poses, for the rest of the frame.
void Interpolate();

}  // namespace Physics
}  // namespace rumble
