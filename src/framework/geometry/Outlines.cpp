/*
 * Builds triangle meshes along a polygon's sides: a closed band, an outline of dots and strips,
 * and bands that face a light. The band starts as one pair of mitre points for each corner; when
 * distances are wanted as texture coordinates, those pairs are copied into a separate quad for
 * each side. The other two meshes are put together quad by quad through the same helper, which
 * appends to the lists of the mesh it is given.
 */
#include "framework/geometry/Outlines.h"

#include "framework/geometry/Polygons.h"

namespace rumble::VeskUtils {
namespace {

using QuadOrder = std::array<int, 6>;

// Corners 0 and 1 are the left and right points at a quad's start, 2 and 3 those at its end, so
// the triangles share the edge 1-2.
constexpr QuadOrder kBandOrder{0, 1, 2, 1, 2, 3};
const Vec2 kLeftUv{0.5f, 1};
const Vec2 kRightUv{0.5f, 0};
/// How far before a side the light is tested for being outside.
constexpr float kLightProbe = 0.001f;

template <class Point>
void AddQuad(OutlineMesh<Point>& mesh, const std::array<Point, 4>& corners, const std::array<Vec2, 4>& uvs,
             const QuadOrder& order) {
    // Indices go in first, while the vertex count is still the index of the new quad's first
    // corner; after the insertion they would point past it.
    for (const int corner : order) mesh.triangles.push_back(mesh.vertices.size() + corner);
    mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
    mesh.uvs.insert(mesh.uvs.end(), uvs.begin(), uvs.end());
}

OutlineMesh<Vec2> PlainBand(std::span<const Vec2> line, float width) {
    OutlineMesh<Vec2> band;
    for (size_t i = 0; i < line.size(); ++i) {
        Vec2 up;
        Vec2 down;
        CalcThreePointsIntersection2D(width, up, down, std::array{Before(line, i), line[i], After(line, i)});
        band.vertices.insert(band.vertices.end(), {up, down});
        band.uvs.insert(band.uvs.end(), {kLeftUv, kRightUv});
    }
    const int last = static_cast<int>(band.vertices.size()) - 2;
    for (int first = 0; first < last; first += 2) {
        for (const int corner : kBandOrder) band.triangles.push_back(first + corner);
    }
    // Closes the band from the last pair to the first. A triangle has six vertices, so `last` is 4
    // and this adds 0, 1, 4 and 1, 5, 4.
    band.triangles.insert(band.triangles.end(), {0, 1, last, 1, last + 1, last});
    return band;
}

// Sides can't share vertices here, because the closing corner needs both the full length and 0 as
// its u.
OutlineMesh<Vec2> MeasuredBand(std::span<const Vec2> line, std::span<const Vec2> mitres) {
    OutlineMesh<Vec2> band;
    float travelled = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const LineFrame side(line[i], After(line, i) - line[i]);
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> uvs;
        for (size_t k = 0; k < corners.size(); ++k) {
            // The modulo takes the last side's end back to the first pair: with three corners,
            // side 2 uses mitres 4, 5, 0 and 1.
            corners[k] = mitres[(2 * i + k) % mitres.size()];
            uvs[k] = {travelled + side.ToLocal(corners[k]).x, k % 2 == 0};
        }
        AddQuad(band, corners, uvs, kBandOrder);
        travelled += glm::distance(line[i], After(line, i));
    }
    return band;
}

void AddDot(OutlineMesh<Vec3>& mesh, Vec2 centre, float radius) {
    const std::array<Vec2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    const auto at = [&](int corner) { return Vec3(centre + (2.0f * uvs[corner] - 1.0f) * radius, 0); };
    AddQuad(mesh, {at(0), at(1), at(2), at(3)}, uvs, {0, 2, 1, 0, 3, 2});
}

// With u fixed at 0.5, the strip stretches the middle column of the dot texture along the side, so
// its edges match those of the dots.
void AddStrip(OutlineMesh<Vec3>& mesh, const Vec3& from, const Vec3& to, float radius) {
    const Vec3 left = glm::cross(kForward, Normalized(to - from)) * radius;
    AddQuad(mesh, {from + left, to + left, from - left, to - left}, {kLeftUv, kLeftUv, kRightUv, kRightUv},
            {0, 1, 2, 1, 3, 2});
}

}  // namespace

OutlineMesh<Vec2> CalcPolygonOutlineBorder2D(std::span<const Vec2> linePoints, float width, bool calcUv) {
    if (linePoints.size() < 3) return {};
    const OutlineMesh<Vec2> band = PlainBand(linePoints, width);
    return calcUv ? MeasuredBand(linePoints, band.vertices) : band;
}

OutlineMesh<Vec3> CalcPolygonOutline(std::span<const Vec3> polygonPoints, float radius) {
    constexpr int kRoomFactor = 3;
    OutlineMesh<Vec3> mesh;
    for (const Vec3& point : polygonPoints) AddDot(mesh, point, radius);
    for (size_t i = 0; i < polygonPoints.size(); ++i) AddStrip(mesh, polygonPoints[i], After(polygonPoints, i), radius);
    // The added indices are all 0, so their triangles have no area and draw nothing. Three corners
    // give 24 vertices, which become 72. The uvs take their size from the vertices and must follow
    // them.
    mesh.vertices.resize(mesh.vertices.size() * kRoomFactor, kZero);
    mesh.uvs.resize(mesh.vertices.size(), Vec2(0));
    mesh.triangles.resize(mesh.triangles.size() * kRoomFactor);
    return mesh;
}

OutlineMesh<Vec3> CalcPolygonHighlightArea(std::span<const Vec3> points, Vec2 lightDirection, float width) {
    if (points.size() < 3 || lightDirection == Vec2(0)) return {};
    const LineFrame light(Vec2(0), lightDirection);
    std::vector<Vec2> lit;
    for (const Vec3& point : points) lit.push_back(light.ToLocal(point));
    const auto back = [&](Vec2 point, float shift) { return Vec3(light.ToPlane(point - Vec2(shift, 0)), 0); };
    OutlineMesh<Vec3> mesh;
    for (size_t i = 0; i < lit.size(); ++i) {
        const Vec2 next = After(lit, i);
        // In the light's frame x runs along the light, so the probe steps back towards its source.
        // For a unit square lit along +x, the left side's probe at x = -0.001 is outside and gets
        // a band; the right side's at 0.999 is inside and is skipped.
        if (IsPointInPoly2D((lit[i] + next) / 2.0f - Vec2(kLightProbe, 0), lit)) continue;
        AddQuad(mesh, {back(next, 0), back(lit[i], 0), back(lit[i], width), back(next, width)},
                {kRightUv, kRightUv, kLeftUv, kLeftUv}, {0, 1, 2, 0, 2, 3});
    }
    return mesh;
}

}  // namespace rumble::VeskUtils
