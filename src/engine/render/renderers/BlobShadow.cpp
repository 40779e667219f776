/*
 * Draws a flat quad at a fixed height below its node, whatever the node's own height, turned to
 * the node's heading and fainter the higher the node is.
 */
#include "engine/render/renderers/BlobShadow.h"

#include "engine/scene/Fields.h"

namespace rumble {
namespace {

/// Above the road's paint and whatever is spilt on it.
constexpr float kHeightMetres = 0.05f;
// The node's height at which the shadow is gone; at 3 metres it has an opacity of 0.75.
constexpr float kFadedAtMetres = 12;

}  // namespace

Vec3 BlobShadow::center() const { return {node().position().x, kHeightMetres, node().position().z}; }

Bounds BlobShadow::bounds() const {
    // Half the diagonal, so the bounds hold the quad at any heading: a size of 3 by 4 reaches 2.5.
    const float reach = glm::length(mSize) * std::abs(node().worldScale().x) / 2;
    return {center() - reach, center() + reach};
}

void BlobShadow::Submit(DrawList& list) const {
    const Vec3 forward = node().forward();
    // Only the heading is kept, so a node that pitches or rolls doesn't tilt its shadow.
    const Quat heading = AboutAxis(kUp, glm::degrees(std::atan2(forward.x, forward.z)));
    const Color color{kOne, InverseLerp(kFadedAtMetres, 0, node().position().y)};
    const auto corner = [&](Vec2 uv) {
        const Vec2 offset = (uv - 0.5f) * mSize * node().worldScale().x;
        return Vertex{center() + heading * Vec3(offset.x, 0, offset.y), uv, color};
    };
    list.AddQuads({material().get()}, std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void BlobShadow::Read(Fields& fields) {
    Renderer::Read(fields);
    fields("size", mSize);
}

}  // namespace rumble
