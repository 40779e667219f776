/*
 * Builds Bullet shapes from plain measurements, each with the pose that places it in its owner's
 * frame. Sizes of boxes, spheres and capsules are raised to a least radius, and boxes and hulls
 * get a small margin as rounding.
 */
#include "engine/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

namespace rumble::Physics {
namespace {

/// Edges are rounded by this much, which lets shallow contacts take the cheap path.
constexpr float kRoundingMetres = 0.005f;
// Twice the rounding, so that the thinnest box still has a core inside its margin.
constexpr float kLeastRadiusMetres = 2 * kRoundingMetres;

}  // namespace

btBoxShape MakeBox(const Vec3& halfExtents) {
    btBoxShape box(ToBullet(glm::max(glm::abs(halfExtents), kLeastRadiusMetres)));
    // A box keeps its outer size when the margin changes: a half extent of 0.5 becomes a core of
    // 0.495 and a margin of 0.005.
    box.setMargin(kRoundingMetres);
    return box;
}

Shape Shape::Box(const Vec3& center, const Vec3& halfExtents) {
    return {std::unique_ptr<btConvexShape>(new btBoxShape(MakeBox(halfExtents))), ToBullet(center, kUnrotated)};
}

Shape Shape::Sphere(const Vec3& center, float radius) {
    return {std::make_unique<btSphereShape>(std::max(radius, kLeastRadiusMetres)), ToBullet(center, kUnrotated)};
}

Shape Shape::Capsule(const Vec3& from, const Vec3& to, float radius) {
    const float length = glm::distance(from, to);
    // Ends this close give no reliable direction to turn the capsule to.
    if (length < kLeastRadiusMetres) return Sphere(from, radius);
    // The length runs between the centres of the caps: 1 with a radius of 0.25 measures 1.5 from
    // tip to tip.
    return {std::make_unique<btCapsuleShape>(std::max(radius, kLeastRadiusMetres), length),
            ToBullet((from + to) / 2.0f, TurnBetween(kUp, to - from))};
}

// Needs at least one point, since the first one's address is taken.
Shape Shape::Hull(const std::vector<Vec3>& points) {
    btConvexHullComputer computer;
    computer.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    // The computer's own vertices are rounded to a grid, which would tilt a ramp's face.
    std::vector<Vec3> corners;
    Vec3 center = kZero;
    for (int index = 0; index < computer.vertices.size(); ++index) {
        center += corners.emplace_back(points[computer.original_vertex_index[index]]);
    }
    center /= static_cast<float>(corners.size());

    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kRoundingMetres);
    // Corners are stored relative to their mean, which the returned pose adds back. The bounds are
    // worked out once after the loop instead of at every point.
    for (const Vec3& corner : corners) hull->addPoint(ToBullet(corner) - ToBullet(center), false);
    hull->recalcLocalAabb();
    return {std::move(hull), ToBullet(center, kUnrotated)};
}

}  // namespace rumble::Physics
