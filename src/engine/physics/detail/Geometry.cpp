/*
 * Finds out whether and where convex solids meet, standing still or moving along a straight way.
 * Overlap and Sweep both rest on Gap, which measures the distance between two solids and the
 * direction that parts them. Pierce works out boxes directly and treats other shapes as a sweep by
 * a sphere of radius zero. The functions keep no state between calls.
 */
#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace rumble::Physics {
namespace {

constexpr btScalar kTouchingMetres = 1e-5;
constexpr int kMostAdvances = 32;

/// The point of `target` nearest to `other`, or nothing if they overlap by more than their rounding.
std::optional<Impact> Gap(const Solid& other, const Solid& target) {
    btGjkEpaSolver2::sResults cores;
    const btVector3 guess = other.pose.getOrigin() - target.pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(&other.shape, other.pose, &target.shape, target.pose, guess, cores)) return {};
    const btVector3 between = cores.witnesses[0] - cores.witnesses[1];
    // Cores that just touch give no direction to normalize.
    if (between.fuzzyZero()) return {};
    const btVector3 normal = between.normalized();
    // The cores are measured without their margins, so the point moves out by one margin and the
    // distance loses both. Cores 0.004 apart with margins of 0.005 each give -0.006.
    return Impact{cores.witnesses[1] + normal * target.shape.getMargin(), normal,
                  between.length() - other.shape.getMargin() - target.shape.getMargin()};
}

/// Exact and several times cheaper than a sweep, which matters to the wheels.
std::optional<Impact> PierceBox(const btVector3& origin, const Way& way, const btBoxShape& box,
                                const btTransform& pose) {
    const btVector3 start = pose.invXform(origin);
    const btVector3 direction = way.direction * pose.getBasis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    // A ray that starts inside finds only negative entries, so the test after the loop turns it
    // away.
    btScalar entry = -1;
    btScalar exit = way.length;
    int entryAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Along this axis the ray keeps its place, so it must already lie between the two faces;
        // dividing would fail.
        if (direction[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return {};
            continue;
        }
        const btScalar farSide = std::copysign(half[axis], direction[axis]);
        exit = std::min(exit, (farSide - start[axis]) / direction[axis]);
        // The ray is inside once it has passed the last of the near faces. With a half extent of
        // 1, a start at -3 and a direction of 1, it enters at 2 and leaves at 4.
        if (const btScalar near = (-farSide - start[axis]) / direction[axis]; near > entry) {
            entry = near;
            entryAxis = axis;
        }
    }
    if (entry < 0 || entry > exit) return {};
    const btVector3 normal = pose.getBasis().getColumn(entryAxis) * -std::copysign(1.0, direction[entryAxis]);
    return Impact{origin + way.direction * entry, normal, entry};
}

}  // namespace

Extent Extent::Grown(btScalar margin) const {
    const btVector3 growth(margin, margin, margin);
    return {min - growth, max + growth};
}

Extent Extent::Swept(const btVector3& shift) const {
    Extent swept{min + shift, max + shift};
    swept.Enclose(*this);
    return swept;
}

void Extent::Enclose(const Extent& other) {
    min.setMin(other.min);
    max.setMax(other.max);
}

Extent Solid::extent() const {
    Extent extent;
    shape.getAabb(pose, extent.min, extent.max);
    return extent;
}

btScalar Solid::ReachAlong(const btVector3& direction) const {
    const btVector3 local = direction * pose.getBasis();
    return shape.localGetSupportingVertex(local).dot(local);
}

const btBoxShape* AsBox(const btCollisionShape& shape) {
    return shape.getShapeType() == BOX_SHAPE_PROXYTYPE ? static_cast<const btBoxShape*>(&shape) : nullptr;
}

bool Overlap(const Solid& first, const Solid& second) {
    const std::optional<Impact> gap = Gap(first, second);
    // No gap means that the cores themselves meet, and mere touching counts as overlap.
    return !gap || gap->distance <= 0;
}

std::optional<Impact> Sweep(const Solid& mover, const Way& way, const Solid& target) {
    // Each advance goes up to the plane that parts the two, so it can never overshoot.
    Solid moved = mover;
    btScalar travelled = 0;
    for (int advance = 0; advance < kMostAdvances; ++advance) {
        const std::optional<Impact> gap = Gap(moved, target);
        if (!gap || (advance == 0 && gap->distance <= 0)) return {};
        const btScalar closing = -way.direction.dot(gap->normal);
        // The solids are convex, so a mover that does not approach the parting plane can never
        // reach the target.
        if (closing <= 0) return {};
        if (gap->distance < kTouchingMetres) return Impact{gap->point, gap->normal, travelled};
        // A gap of 2 approached at 60 degrees from the normal closes by 0.5 a metre, which allows
        // an advance of 4.
        travelled += gap->distance / closing;
        if (travelled > way.length) return {};
        moved.pose.setOrigin(mover.pose.getOrigin() + way.direction * travelled);
    }
    // An approach that has not come within touching distance after the last advance counts as a
    // miss.
    return {};
}

std::optional<Impact> Pierce(const btVector3& origin, const Way& way, const Solid& target) {
    if (const btBoxShape* box = AsBox(target.shape)) return PierceBox(origin, way, *box, target.pose);
    const btSphereShape point(0);
    return Sweep({point, btTransform(btMatrix3x3::getIdentity(), origin)}, way, target);
}

}  // namespace rumble::Physics
