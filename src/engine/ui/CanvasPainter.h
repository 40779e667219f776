#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Area.h"

namespace rumble {

class Node;

/// Walks a canvas's tree, and turns the shapes that its graphics add, each in its own node's space, into vertices.
class CanvasPainter {
public:
    CanvasPainter(DrawList& list, const Mat4& worldToScreen);

    void PaintTree(const Node& node);

    /// What the groups above leave of the graphic that is being painted.
    float opacity() const { return mInherited.opacity; }
    /// False for what lies outside the screen or a mask.
    bool MayShow(const Area& area) const;

    /// Null paints in plain colour.
    void UsePicture(const Texture* texture);
    /// Paints where the field is above `edge`. Its values from 0 to 1 span `rangeUnits`.
    void UseDistanceField(const Texture& field, float edge, float rangeUnits);

    void AddQuad(const Area& area, const Area& uv, const Color& color);
    /// The corners are shares of both `area` and `uv`.
    void AddTriangle(const Area& area, const Area& uv, const std::array<Vec2, 3>& corners, const Color& color);

private:
    /// What a node hands down to those below it.
    struct Inherited {
        float opacity = 1;
        Area visiblePixels;
        Brush brush;
    };

    void Inherit(const Node& node);
    void PaintGraphics(const Node& node);
    void ClipTo(const Area& pixels);
    Vertex VertexAt(Vec2 point, Vec2 uv, const Color& color) const;

    DrawList& mList;
    Mat4 mWorldToScreen;
    Inherited mInherited;
    Mat4 mLocalToWorld{1};
    Mat4 mLocalToScreen{1};
    Vec4 mExtra{0};
};

}  // namespace rumble
