/*
 * Answers casts and overlap queries about the current space, and steps the simulation for the
 * host. Each query refreshes the space, lets it propose volumes near the query's extent, drops
 * those the filter excludes and then tests the exact solids. Casts share one template and differ
 * only in the test they pass in.
 */
#include "engine/physics/Physics.h"

#include "engine/core/time/Clock.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/physics/detail/Space.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace rumble::Physics {
namespace {

constexpr float kLongestCastMetres = 1e6f;

// Nodes may have moved since the last step, so queries go through here rather than reading the
// space directly.
const Space& FreshSpace() {
    Space& space = Space::Current();
    space.Refresh();
    return space;
}

bool Sees(const Filter& filter, const Volume& volume) {
    return volume.IsOn(filter.layers) && (filter.triggers || !volume.trigger());
}

/// `meet(way, target)` tries one solid.
template <class Meet>
std::optional<Hit> Cast(const Extent& start, const Vec3& direction, float distance, const Filter& filter, Meet meet) {
    // The negated comparison also turns away a NaN distance. Such input gives no hit, not an
    // error.
    if (Normalized(direction) == kZero || !IsFinite(direction) || !(distance > 0)) return {};
    // The cap keeps the infinite kUnlimited out of the arithmetic, where infinity times a zero
    // component would be NaN.
    const Way way{ToBullet(direction).normalized(), std::min(distance, kLongestCastMetres)};
    return FreshSpace().Cast(start, way, [&](const Volume& volume) {
        // The filter comes first, so an excluded volume neither costs an exact test nor hides what
        // lies behind it.
        return Sees(filter, volume) ? meet(way, volume.solid()) : std::nullopt;
    });
}

std::vector<Collider*> Overlapping(const Solid& solid, const Filter& filter) {
    std::vector<const Volume*> volumes;
    FreshSpace().ForEachNear(solid.extent(), [&](const Volume& volume) {
        if (Sees(filter, volume) && Overlap(solid, volume.solid())) volumes.push_back(&volume);
    });
    // Sorting by id makes the result independent of the order in which the search meets the
    // volumes.
    std::ranges::sort(volumes, {}, &Volume::id);
    std::vector<Collider*> colliders;
    colliders.reserve(volumes.size());
    for (const Volume* volume : volumes) colliders.push_back(&volume->collider());
    return colliders;
}

}  // namespace

std::optional<Hit> CastRay(const Vec3& origin, const Vec3& direction, float distance, const Filter& filter) {
    const btVector3 start = ToBullet(origin);
    // A ray has no thickness, so its starting extent is a single point.
    return Cast({start, start}, direction, distance, filter,
                [&](const Way& way, const Solid& target) { return Pierce(start, way, target); });
}

std::optional<Hit> CastLine(const Vec3& from, const Vec3& to, const Filter& filter) {
    // If both ends coincide, the direction is zero and there is no hit.
    return CastRay(from, to - from, glm::distance(from, to), filter);
}

std::optional<Hit> CastBox(const Box& box, const Vec3& direction, float distance, const Filter& filter) {
    const btBoxShape shape = MakeBox(box.halfExtents);
    const Solid start{shape, ToBullet(box.center, box.rotation)};
    return Cast(start.extent(), direction, distance, filter,
                [&](const Way& way, const Solid& target) { return Sweep(start, way, target); });
}

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, const Filter& filter) {
    const btSphereShape shape(radius);
    return Overlapping({shape, ToBullet(center, kUnrotated)}, filter);
}

std::vector<Collider*> OverlapBox(const Box& box, const Filter& filter) {
    const btBoxShape shape = MakeBox(box.halfExtents);
    return Overlapping({shape, ToBullet(box.center, box.rotation)}, filter);
}

void BeginStep() { Simulation::Current().Show(1); }
void Simulate() { Simulation::Current().Step(); }
// A blend of 1, as in BeginStep, shows the latest pose; a smaller one shows the node part of the
// way from the pose before.
void Interpolate() { Simulation::Current().Show(Clock::physicsBlend()); }

}  // namespace rumble::Physics
