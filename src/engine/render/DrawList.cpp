#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_access.hpp>

namespace rumble {
namespace {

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

float DrawList::PixelsCovered(const Vec3& point, float length) const {
    // The row that gives y on the screen is as long as the projection's scale, whatever way the camera faces.
    const float scale = glm::length(Vec3(glm::row(mViewProjection, 1))) * mPixelsHigh / 2;
    const float depth = glm::dot(glm::row(mViewProjection, 3), Vec4(point, 1));
    return depth > 0 ? length * scale / depth : 0;
}

void DrawList::AddPolygons(Brush brush, std::span<const Vertex> vertices, int corners) {
    if (vertices.empty() || !brush.material) return;
    brush.sortOrder = brush.sortOrder.value_or(mSortOrder);
    const Item* last = mItems.empty() ? nullptr : &mItems.back();
    if (!last || last->mesh || last->distance != mDistance || !SameBrush(last->brush, brush))
        mItems.push_back({.brush = brush, .distance = mDistance, .firstIndex = static_cast<int>(mIndices.size())});

    uint32_t first = mVertices.size();
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());
    for (; first + corners <= mVertices.size(); first += corners) {
        for (int corner = 2; corner < corners; ++corner)
            mIndices.insert(mIndices.end(), {first, first + corner - 1, first + corner});
    }
    mItems.back().indexCount = static_cast<int>(mIndices.size()) - mItems.back().firstIndex;
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, std::span<const Mat4> bones) {
    const int indexCount = static_cast<int>(mesh.geometry().indices.size());
    if (indexCount > 0)
        mItems.push_back({{&material, nullptr, mSortOrder}, mDistance, &mesh, matrix, bones, 0, indexCount});
}

void DrawList::Reset(const Viewpoint& viewpoint, const Mat4& viewProjection, float pixelsHigh) {
    mViewpoint = viewpoint;
    mViewProjection = viewProjection;
    mPixelsHigh = pixelsHigh;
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
