/*
 * Paints a canvas's nodes depth first, parents before children, so that later siblings and deeper
 * nodes are added on top. Opacity, sort order and clipping gather in `mInherited` on the way down
 * and are put back on the way up. A graphic first picks a picture or a distance field, which sets
 * up the brush, and then adds shapes; these are culled in screen pixels but stored as world-space
 * vertices.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Graphic.h"

namespace rumble {
namespace {

Material FlatMaterial(std::string shader) {
    return {.shader = std::move(shader),
            .blend = Material::Blend::alpha,
            .depth = Material::Depth::ignore,
            .cull = Material::Cull::none};
}

PerRun<Material> sPictureMaterial{[] { return FlatMaterial("Unlit"); }};
PerRun<Material> sGlyphMaterial{[] { return FlatMaterial("Glyph"); }};

template <class T>
const T* FindLive(const Node& node) {
    const T* component = node.Find<T>();
    return component && component->live() ? component : nullptr;
}

}  // namespace

CanvasPainter::CanvasPainter(DrawList& list, const Mat4& worldToScreen)
    : mList(list), mWorldToScreen(worldToScreen), mInherited{.visiblePixels{{0, 0}, Screen::size()}} {}

void CanvasPainter::PaintTree(const Node& node) {
    if (!node.active()) return;
    // Restored at the end, so that what this node changes reaches its descendants but not its
    // siblings.
    const Inherited above = mInherited;
    Inherit(node);
    if (opacity() > 0) {
        PaintGraphics(node);
        // Clipping starts after the node's own graphic, so a mask cuts its children and not
        // itself.
        if (FindLive<Mask>(node)) ClipTo(Canvas::ScreenArea(node));
        for (const Node& child : node.children()) PaintTree(child);
    }
    mInherited = above;
}

void CanvasPainter::Inherit(const Node& node) {
    // Opacities multiply: 0.5 inside 0.5 leaves 0.25. The sort order below is replaced instead, so
    // the innermost live canvas decides.
    if (const Group* group = node.Find<Group>()) mInherited.opacity *= group->opacity();
    if (const auto* canvas = FindLive<Canvas>(node)) mInherited.brush.sortOrder = canvas->order();
}

void CanvasPainter::PaintGraphics(const Node& node) {
    const auto* graphic = FindLive<Graphic>(node);
    if (!graphic || graphic->opacity() <= 0) return;
    // Both matrices must be set before `Paint`, since culling, vertices and the distance field's
    // scale read them.
    mLocalToWorld = node.matrix();
    mLocalToScreen = mWorldToScreen * mLocalToWorld;
    graphic->Paint(*this);
}

void CanvasPainter::ClipTo(const Area& pixels) {
    // Nested masks can only narrow the visible part. It is kept in pixels for culling, while the
    // brush takes it in world space, like the vertices.
    const Area visible = mInherited.visiblePixels = mInherited.visiblePixels.Overlap(pixels);
    mInherited.brush.clip = Bounds{{visible.min, 0}, {visible.max, 0}}.Transformed(glm::inverse(mWorldToScreen));
}

bool CanvasPainter::MayShow(const Area& area) const {
    // Tests the box around the shape, so a rotated shape may pass with just an empty corner in
    // view. What passes is added whole, with the clip in its brush.
    return !area.Transformed(mLocalToScreen).Overlap(mInherited.visiblePixels).empty();
}

void CanvasPainter::UsePicture(const Texture* texture) {
    mInherited.brush.material = &*sPictureMaterial;
    mInherited.brush.texture = texture;
}

void CanvasPainter::UseDistanceField(const Texture& field, float edge, float rangeUnits) {
    mInherited.brush.material = &*sGlyphMaterial;
    mInherited.brush.texture = &field;
    // The root of the area scale averages both axes: scales of 2 and 8 give 4 pixels per unit, so
    // a range of 3 units becomes 12 pixels.
    const float pixelsPerUnit = std::sqrt(std::abs(glm::determinant(glm::mat2(mLocalToScreen))));
    mExtra = {edge, rangeUnits * pixelsPerUnit, 0, 0};
}

void CanvasPainter::AddQuad(const Area& area, const Area& uv, const Color& color) {
    if (!MayShow(area)) return;
    const auto corner = [&](float x, float y) { return VertexAt(area.At({x, y}), uv.At({x, y}), color); };
    // The corners run clockwise from the bottom left; `area` and `uv` are sampled at the same
    // shares, which keeps them matched.
    mList.AddQuads(mInherited.brush, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void CanvasPainter::AddTriangle(const Area& area, const Area& uv, const std::array<Vec2, 3>& corners,
                                const Color& color) {
    if (!MayShow(area)) return;
    const auto corner = [&](int index) { return VertexAt(area.At(corners[index]), uv.At(corners[index]), color); };
    mList.AddTriangles(mInherited.brush, std::array{corner(0), corner(1), corner(2)});
}

Vertex CanvasPainter::VertexAt(Vec2 point, Vec2 uv, const Color& color) const {
    return {mLocalToWorld * Vec4(point, 0, 1), uv, {Vec3(color), color.a * opacity()}, mExtra};
}

}  // namespace rumble
