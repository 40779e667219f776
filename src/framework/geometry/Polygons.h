#pragma once

#include "framework/geometry/Lines.h"

/// A polygon is its corners in order, the last joined to the first.
namespace rumble::VeskUtils {

template <class Ring>
const auto& After(const Ring& ring, size_t index) {
    return ring[(index + 1) % ring.size()];
}

template <class Ring>
const auto& Before(const Ring& ring, size_t index) {
    return ring[(index + ring.size() - 1) % ring.size()];
}

/// By the even-odd rule.
bool IsPointInPoly2D(Vec2 point, std::span<const Vec2> poly);

float CalcTriangleArea2D(Vec2 p1, Vec2 p2, Vec2 p3);
float CalcPolygonArea2D(std::span<const Vec2> points);

/// Three indices for each triangle. False, with none, for fewer than three points.
bool Polygon2Triangles2D(std::span<const Vec2> points, std::vector<int>& triangles);
bool Polygon2Triangles2D(std::span<const Vec3> points, std::vector<int>& triangles);
/// Appends the triangles of the polygon whose corners are the points with the indices in `ring`.
void SplitPolygon2Triangles2D(std::vector<int> ring, std::span<const Vec2> points, std::vector<int>& triangles);

/// Rounds each corner in `precision` steps; a `range` of 1 reaches the middle of its sides.
std::vector<Vec3> SmoothingPolygon2D(std::span<const Vec3> points, float range, int precision, bool cornerEquidistance);
/// Drops the corners that span less area than `optimization` with their neighbours.
std::vector<Vec2> OptimizePolygon2D(std::span<const Vec2> inpoints, float optimization);

/// A piece of a polygon that was cut.
struct PolygonPointSet {
    std::vector<Vec2> Points;
    /// 1 to the left of the cut, -1 to its right.
    int Side = 0;
};

/// False, with no pieces, unless the segment passes right through the polygon somewhere.
bool CutPolygon2D(Vec2 start, Vec2 end, std::span<const Vec2> points, std::vector<PolygonPointSet>& polygons);
/// The same with a blade that has a width; pieces of no more than `minArea` are dropped.
bool CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea, std::span<const Vec2> points,
                  std::vector<PolygonPointSet>& polygons);

}  // namespace rumble::VeskUtils
