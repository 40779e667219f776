#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_access.hpp>

namespace rumble {
namespace {

/// About as many triangles as a software driver sends in the time that it takes to start another draw.
constexpr int kTrianglesWorthADraw = 64;

bool SameClip(const std::optional<Bounds>& first, const std::optional<Bounds>& second) {
    return first && second ? first->min == second->min && first->max == second->max : !first && !second;
}

bool SameBrush(const Brush& first, const Brush& second) {
    return first.material == second.material && first.texture == second.texture &&
           first.sortOrder == second.sortOrder && SameClip(first.clip, second.clip);
}

/// Opaque things go from near to far, so that hidden pixels are never shaded.
auto SortKey(const DrawList::Item& item) {
    const Material& material = *item.brush.material;
    const bool blended = material.blend != Material::Blend::opaque;
    return std::tuple(*item.brush.sortOrder, blended, material.order, blended ? -item.distance : item.distance);
}

}  // namespace

void DrawList::AddQuads(const Brush& brush, std::span<const Vertex> vertices) { AddPolygons(brush, vertices, 4); }
void DrawList::AddTriangles(const Brush& brush, std::span<const Vertex> vertices) { AddPolygons(brush, vertices, 3); }
void DrawList::AddOctagons(const Brush& brush, std::span<const Vertex> vertices) { AddPolygons(brush, vertices, 8); }
void DrawList::AddRings(const Brush& brush, std::span<const Vertex> vertices) {
    AddPolygons(brush, vertices, 16, Shape::ring);
}

float DrawList::PixelsCovered(const Vec3& point, float length) const {
    // The row that gives y on the screen is as long as the projection's scale, whatever way the camera faces.
    const float scale = glm::length(Vec3(glm::row(mViewProjection, 1))) * mPixelsHigh / 2;
    const float depth = glm::dot(glm::row(mViewProjection, 3), Vec4(point, 1));
    return depth > 0 ? length * scale / depth : 0;
}

void DrawList::AddPolygons(Brush brush, std::span<const Vertex> vertices, int corners, Shape shape) {
    if (vertices.empty() || !brush.material) return;
    brush.sortOrder = brush.sortOrder.value_or(mSortOrder);
    const Item* last = mItems.empty() ? nullptr : &mItems.back();
    if (!last || last->mesh || last->distance != mDistance || !SameBrush(last->brush, brush))
        mItems.push_back({.brush = brush, .distance = mDistance, .firstIndex = static_cast<int>(mIndices.size())});

    uint32_t first = mVertices.size();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    // A shape held by the edges of its square repeats corners, and a triangle on two of them covers nothing.
    const auto at = [&](uint32_t index) { return mVertices[index].position; };
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (at(a) != at(b) && at(b) != at(c) && at(c) != at(a)) mIndices.insert(mIndices.end(), {a, b, c});
    };
    for (; first + corners <= mVertices.size(); first += corners) {
        if (shape == Shape::fan) {
            for (uint32_t corner = first + 2; corner < first + corners; ++corner) add(first, corner - 1, corner);
            continue;
        }
        // Each side of the edge and the side of the hole along it bound a trapezoid, cut in two.
        const uint32_t sides = corners / 2;
        const uint32_t hole = first + sides;
        for (uint32_t side = 0; side < sides; ++side) {
            const uint32_t next = (side + 1) % sides;
            add(first + side, first + next, hole + next);
            add(first + side, hole + next, hole + side);
        }
    }
    mItems.back().indexCount = static_cast<int>(mIndices.size()) - mItems.back().firstIndex;
    if (mItems.back().indexCount == 0) mItems.pop_back();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, std::span<const Mat4> bones) {
    const auto add = [&](int firstIndex, int indexCount) {
        if (indexCount > 0)
            mItems.push_back(
                {{&material, nullptr, mSortOrder}, mDistance, &mesh, matrix, bones, firstIndex, indexCount});
    };
    const std::vector<Mesh::Stretch>& stretches = mesh.stretches();
    // A skin's stretches lie where its bones were bound, not where they are.
    if (!mSees || !bones.empty() || stretches.size() < 2)
        return add(0, static_cast<int>(mesh.geometry().indices.size()));
    // The stretches seen go in their order, as the whole would have been drawn, and those in a row in one draw. A few
    // unseen triangles between two go with them, since another draw would cost more than they do.
    int first = 0;
    int count = 0;
    for (const Mesh::Stretch& stretch : stretches) {
        if (!mSees(stretch.bounds.Transformed(matrix))) continue;
        const int end = stretch.firstIndex + stretch.indexCount;
        if (count > 0 && stretch.firstIndex - (first + count) < 3 * kTrianglesWorthADraw) {
            count = end - first;
        } else {
            add(first, count);
            first = stretch.firstIndex;
            count = stretch.indexCount;
        }
    }
    add(first, count);
}

void DrawList::Reset(const Viewpoint& viewpoint, const Mat4& viewProjection, float pixelsHigh, Sight sees) {
    mViewpoint = viewpoint;
    mViewProjection = viewProjection;
    mPixelsHigh = pixelsHigh;
    mSees = std::move(sees);
    mItems.clear();
    mVertices.clear();
    mIndices.clear();
}

void DrawList::BeginRenderer(int sortOrder, float distance) {
    mSortOrder = sortOrder;
    mDistance = distance;
}

void DrawList::Sort() { std::ranges::stable_sort(mItems, {}, SortKey); }

}  // namespace rumble
