/*
 * Passes its own points, or else the vertices of the meshes, to a convex hull after scaling them
 * on each axis.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/detail/Shape.h"
#include "engine/scene/Fields.h"

namespace rumble {

using namespace Physics;

void MeshCollider::Read(Fields& fields) {
    Collider::Read(fields);
    fields("points", mPoints);
}

Shape MeshCollider::MakeShape(const Vec3& scale) const {
    std::vector<Vec3> points = mPoints.empty() ? PointsToFit() : mPoints;
    // With no points at all, a box one unit across before scaling stands in.
    if (points.empty()) return Shape::Box(kZero, scale / 2.0f);
    for (Vec3& point : points) point *= scale;
    return Shape::Hull(points);
}

}  // namespace rumble
