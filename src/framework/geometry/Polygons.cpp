/*
 * Tests, measures, triangulates, rounds and thins polygons. Triangulation works on a ring of
 * indices into the points, so its triangles refer to the caller's own list: it cuts off the
 * leftmost corner, or splits the ring along a diagonal if another corner is in the way. The area
 * is the sum of those triangles, while smoothing and thinning return new lists of points.
 */
#include "framework/geometry/Polygons.h"

#include "framework/util/VeskUtils.h"

#include <numeric>

namespace rumble::VeskUtils {
namespace {

/// Whether no side stands between the ring's first corner and another.
bool SeesCorner(std::span<const int> ring, std::span<const Vec2> points, size_t corner) {
    // Starting at 1 and stopping before the closing side leaves out both sides at the first
    // corner. Those at `corner` are skipped too, since a shared end would count as an
    // intersection. In a ring of six with corner 3, the sides 1-2 and 4-5 are tested.
    for (size_t side = 1; side + 1 < ring.size(); ++side) {
        if (side == corner || side + 1 == corner) continue;
        if (IsLineSegmentIntersect(points[ring[0]], points[ring[corner]], points[ring[side]], points[ring[side + 1]]))
            return false;
    }
    return true;
}

/// The nearest corner in the triangle at the ring's first corner that a diagonal can reach, or 0.
size_t FindIntruder(std::span<const int> ring, std::span<const Vec2> points) {
    const std::array ear{points[ring[0]], points[ring[1]], points[ring.back()]};
    size_t intruder = 0;
    float nearest = INFINITY;
    // The ear's own corners are not candidates, so a real intruder is at least 2 and 0 is free to
    // mean none.
    for (size_t corner = 2; corner + 1 < ring.size(); ++corner) {
        const Vec2 point = points[ring[corner]];
        // The segment of no length catches a corner that lies on the ear's base, where the
        // even-odd test may go either way.
        const bool intrudes = IsPointInPoly2D(point, ear) || IsLineSegmentIntersect(ear[1], ear[2], point, point);
        const float distance = glm::distance(point, ear[0]);
        if (!intrudes || distance >= nearest || !SeesCorner(ring, points, corner)) continue;
        intruder = corner;
        nearest = distance;
    }
    return intruder;
}

/// The control points of the curve that replaces a corner.
std::array<Vec2, 3> RoundedCorner(Vec2 before, Vec2 corner, Vec2 after, float share, bool equidistant) {
    Vec3 back((before - corner) * share, 0);
    Vec3 ahead((after - corner) * share, 0);
    if (equidistant) {
        // Both ends take the shorter reach: sides of 4 and 10 with a share of 0.5 would give 2 and
        // 5, and now give 2 and 2.
        const float reach = std::min(glm::length(back), glm::length(ahead));
        back = Normalized(back) * reach;
        ahead = Normalized(ahead) * reach;
    }
    return {corner + Vec2(back), corner, corner + Vec2(ahead)};
}

}  // namespace

bool IsPointInPoly2D(Vec2 point, std::span<const Vec2> poly) {
    bool inside = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 a = poly[i];
        const Vec2 b = Before(poly, i);
        // Counts the sides that pass to the left of the point. The first test gives a corner's
        // height to one of its two sides only, and leaves out level sides, which would divide by
        // zero.
        if ((point.y < a.y) != (point.y < b.y) && point.x > a.x + (b.x - a.x) * (a.y - point.y) / (a.y - b.y))
            inside = !inside;
    }
    return inside;
}

float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3) { return std::abs(IsPointOnLine2D(p1, p2, p3)) / 2; }

// Triangle areas are absolute, so the direction of the corners doesn't matter; fewer than three
// points give 0.
float CalcPolygonArea2D(std::span<const Vec2> points) {
    std::vector<int> corners;
    Polygon2Triangles2D(points, corners);
    float area = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
        area += CalcTriangleArea2D(points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]);
    return area;
}

bool Polygon2Triangles2D(std::span<const Vec2> points, std::vector<int>& triangles) {
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    triangles.clear();
    SplitPolygon2Triangles2D(std::move(ring), points, triangles);
    return !triangles.empty();
}

bool Polygon2Triangles2D(std::span<const Vec3> points, std::vector<int>& triangles) {
    return Polygon2Triangles2D(V3sToV2s(points), triangles);
}

// A ring of n corners gives n - 2 triangles, each in the ring's own direction. Fewer than three
// corners add nothing.
void SplitPolygon2Triangles2D(std::vector<int> ring, std::span<const Vec2> points, std::vector<int>& triangles) {
    while (ring.size() > 3) {
        // The leftmost corner is sure to be convex.
        std::rotate(ring.begin(), std::ranges::min_element(ring, {}, [&](int index) { return points[index].x; }),
                    ring.end());
        if (const auto intruder = static_cast<std::ptrdiff_t>(FindIntruder(ring, points))) {
            // Both parts keep the diagonal's ends. With six corners and intruder 3, the call gets
            // corners 0 to 3 and the ring keeps 0, 3, 4 and 5. As the intruder is at least 2, both
            // are smaller than before, so the loop ends.
            SplitPolygon2Triangles2D({ring.begin(), ring.begin() + intruder + 1}, points, triangles);
            ring.erase(ring.begin() + 1, ring.begin() + intruder);
        } else {
            triangles.insert(triangles.end(), {ring[0], ring[1], ring.back()});
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3) triangles.insert(triangles.end(), ring.begin(), ring.end());
}

std::vector<Vec3> SmoothingPolygon2D(std::span<const Vec3> points, float range, int precision,
                                     bool cornerEquidistance) {
    std::vector<Vec3> smooth;
    for (size_t i = 0; i < points.size(); ++i) {
        // Halving the range stops each curve at the middle of a side at the latest, so
        // neighbouring curves can't overlap. Only x and y are used, and the result has a z of 0.
        const auto controls =
            RoundedCorner(Before(points, i), points[i], After(points, i), Clamp01(range) / 2, cornerEquidistance);
        for (const Vec2& point : BezierCurve(precision, controls)) smooth.emplace_back(point, 0);
    }
    return smooth;
}

std::vector<Vec2> OptimizePolygon2D(std::span<const Vec2> inpoints, float optimization) {
    // The walk stands on the ring's first element, and has one look at each corner after it.
    std::vector<Vec2> ring(inpoints.begin(), inpoints.end());
    for (size_t look = 0; look < inpoints.size() && ring.size() > 1; ++look) {
        // After a drop the walk stays, so the next corner is measured against the last one kept.
        // The comparison is strict, so an `optimization` of 0 drops nothing. The original first
        // corner is looked at last, and still leads the result if it is kept.
        if (optimization > CalcTriangleArea2D(ring[0], ring[1], After(ring, 1))) {
            ring.erase(ring.begin() + 1);
        } else {
            std::rotate(ring.begin(), ring.begin() + 1, ring.end());
        }
    }
    return ring;
}

}  // namespace rumble::VeskUtils
