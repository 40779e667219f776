/*
 * Stores each triangle with the running total of area, so that `Pick` can choose one by area with
 * a binary search and then a point within it. A mesh without triangles gives the origin.
 */
#include "engine/render/particles/SurfaceSampler.h"

namespace rumble {

SurfaceSampler::SurfaceSampler(const Geometry& geometry) {
    float area = 0;
    for (size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
        const auto corner = [&](size_t index) { return geometry.positions.at(geometry.indices[first + index]); };
        const Vec3 firstEdge = corner(1) - corner(0);
        const Vec3 secondEdge = corner(2) - corner(0);
        area += glm::length(glm::cross(firstEdge, secondEdge)) / 2;
        mTriangles.push_back({corner(0), firstEdge, secondEdge, area});
    }
}

Vec3 SurfaceSampler::Pick(RandomSource& random) const {
    if (mTriangles.empty()) return kZero;
    const float area = random.Float(0, mTriangles.back().areaSoFar);
    // Areas of 1 and 3 are stored as 1 and 4, so a draw of 2.5 takes the second.
    const Triangle& triangle = *std::ranges::lower_bound(mTriangles, area, {}, &Triangle::areaSoFar);
    Vec2 along{random.Float(), random.Float()};
    // Folds the far half of the parallelogram back into the triangle: 0.8 and 0.6 become 0.2 and
    // 0.4.
    if (along.x + along.y > 1) along = 1.0f - along;
    return triangle.corner + triangle.firstEdge * along.x + triangle.secondEdge * along.y;
}

}  // namespace rumble
