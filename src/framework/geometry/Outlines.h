#pragma once

#include "engine/core/math/Math.h"

#include <span>
#include <vector>

/// Meshes that run along a polygon's sides. A degenerate polygon gives an empty one.
namespace rumble::VeskUtils {

template <class Point>
struct OutlineMesh {
    std::vector<Point> vertices;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
};

/// A closed band with mitred corners. With `calcUv`, u is the distance along it; v is 1 on its left.
OutlineMesh<Vec2> CalcPolygonOutlineBorder2D(std::span<const Vec2> linePoints, float width, bool calcUv);
/// For a dot texture: a square on each corner and a strip on each side. The last two thirds of each list are zeros.
OutlineMesh<Vec3> CalcPolygonOutline(std::span<const Vec3> polygonPoints, float radius);
/// Bands on the sides that the light falls on.
OutlineMesh<Vec3> CalcPolygonHighlightArea(std::span<const Vec3> points, Vec2 lightDirection, float width);

}  // namespace rumble::VeskUtils
