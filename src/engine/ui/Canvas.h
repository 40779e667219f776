#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Area.h"

namespace rumble {

class Camera;

/// Draws the graphics at and below its node, in tree order. There are three kinds:
///
///   a root     `"Canvas": {"camera": "UICamera"}`, on a node whose layer that orthographic camera draws and which the
///              scene places 5 in front of it. The nodes below need no layer.
///   an overlay `"Canvas": {"order": 10}` on a top-level node: it needs no camera and is drawn over all cameras.
///   nested     `"Canvas": {"order": 100}` below another canvas: its part of the tree is drawn and hit at that order.
///
/// Roots and overlays size their own `Rect` so that at least 768 x 1280 units fill the screen, and follow the window.
/// The interface ignores depth: particles and models show above it when their "sortOrder" is higher than its order.
class Canvas final : public Renderer {
public:
    /// The outermost canvas at or above a node, or null.
    static Canvas* RootOf(const Node& node);
    /// The live ones, in the order in which they are drawn.
    static std::vector<Canvas*> BackToFront();

    /// The camera of the root canvas; null for an overlay.
    Camera* camera() const;
    /// Higher orders are drawn later and hit first.
    int order() const { return sortOrder(); }
    void setOrder(int order) { setSortOrder(order); }
    /// From the world to screen pixels.
    Mat4 worldToScreen() const;

    /// Scales a root's node, and fits its rectangle and camera so that `minSize` units stay visible on any screen.
    void Fit(Vec2 minSize, float worldUnitsPerUnit);

    // For any node of the interface. Screen points are pixels from the bottom left.

    /// The box around a node's rectangle on the screen.
    static Area ScreenArea(const Node& node);
    /// Whether some of a node's rectangle can be seen: active, on the screen, and not masked, faded or scaled away.
    static bool IsVisible(const Node& node);
    /// The point of a node's plane that a screen point shows, in that node's space.
    static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);

    bool overlay() const override { return !camera(); }
    void Submit(DrawList& list) const override;
    void Read(Fields& fields) override;
    void OnCreate() override { Refit(); }
    void OnActivate() override;
    void OnDeactivate() override;

    // For the host.
    static void FollowScreen();

private:
    bool isRoot() const { return RootOf(node()) == this; }
    void Refit();

    Ref<Camera> mCamera;
    Vec2 mMinSize{768, 1280};
    float mWorldUnitsPerUnit = 0.01f;
    IVec2 mFittedScreen{0, 0};
};

}  // namespace rumble
