/*
 * Fits root canvases to the window and maps interface nodes to screen pixels. Activation enters a
 * canvas in a list shared by the run and deactivation takes it out; drawing order, refitting and,
 * through them, hit testing work from that list. The static queries go through `LocalToScreen`,
 * which chains a node's matrix with the mapping of its outermost canvas and throws when there is
 * none.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"

namespace rumble {
namespace {

PerRun<std::vector<Canvas*>> sLiveCanvases;

Mat4 LocalToScreen(const Node& node) {
    const Canvas* canvas = Canvas::RootOf(node);
    if (!canvas) throw Error("\"{}\" is on no canvas", node.path());
    return canvas->worldToScreen() * node.matrix();
}

}  // namespace

Canvas* Canvas::RootOf(const Node& node) {
    // Asks the parent first, so the outermost canvas wins over nested ones.
    Canvas* above = node.parent() ? RootOf(*node.parent()) : nullptr;
    return above ? above : node.Find<Canvas>();
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases = *sLiveCanvases;
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const Camera* camera = canvas->camera();
        // False sorts before true, so overlays come after whatever a camera draws. Ties keep the
        // order of activation.
        return std::tuple(!camera, camera ? camera->order() : 0, canvas->order());
    });
    return canvases;
}

Camera* Canvas::camera() const { return RootOf(node())->mCamera.get(); }

Mat4 Canvas::worldToScreen() const {
    const Camera* eye = camera();
    if (!eye) return Mat4(1);
    const Vec2 middle = Vec2(Screen::size()) / 2.0f;
    // With a screen 1920 high and an orthographic size of 9.6, a world unit spans 960 / 9.6 = 100
    // pixels, and the camera's own position lands mid-screen.
    const Placement onScreen{{middle, 0}, kUnrotated, Vec3(middle.y / eye->orthographicSize())};
    return onScreen.matrix() * glm::inverse(Placement{eye->node().position(), eye->node().rotation()}.matrix());
}

void Canvas::Fit(Vec2 minSize, float worldUnitsPerUnit) {
    mMinSize = minSize;
    mWorldUnitsPerUnit = worldUnitsPerUnit;
    Refit();
}

void Canvas::Refit() {
    // Noted before the early return, so that `FollowScreen` doesn't retry a nested canvas until
    // the size changes again.
    mFittedScreen = Screen::size();
    const Vec2 screen = mFittedScreen;
    const Vec2 room = screen / mMinSize;
    // The tighter side decides: 1080 x 1920 pixels for 768 x 1280 units give min(1.41, 1.5), so
    // the rectangle becomes 768 x 1365.
    const float pixelsPerUnit = std::min(room.x, room.y);
    if (!isRoot() || pixelsPerUnit <= 0) return;
    const Vec2 size = screen / pixelsPerUnit;
    node().GetOrAdd<Rect>().setSize(glm::round(size));
    // An overlay's world is the screen itself, as `worldToScreen` is the identity there, so its
    // node is scaled straight to pixels.
    if (!mCamera) return node().setLocal({{screen / 2.0f, 0}, kUnrotated, Vec3(pixelsPerUnit)});
    node().setLocalScale(Vec3(mWorldUnitsPerUnit));
    mCamera->setOrthographicSize(size.y / 2 * mWorldUnitsPerUnit);
}

void Canvas::FollowScreen() {
    for (Canvas* canvas : *sLiveCanvases) {
        if (canvas->mFittedScreen != Screen::size()) canvas->Refit();
    }
}

Area Canvas::ScreenArea(const Node& node) {
    const Rect* rect = node.Find<Rect>();
    return (rect ? rect->area() : Area{}).Transformed(LocalToScreen(node));
}

bool Canvas::IsVisible(const Node& node) {
    // The root is checked here because `ScreenArea` would throw without one.
    if (!node.activeInTree() || !RootOf(node) || Group::OpacityAt(&node) <= 0) return false;
    return !ScreenArea(node).Overlap(Mask::Above(node)).Overlap({{0, 0}, Screen::size()}).empty();
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Mat4 toScreen = LocalToScreen(node);
    const glm::mat2 axes(toScreen);
    // A node squashed to a line or seen edge-on has no inverse; it yields (0, 0), which callers
    // can't tell from a real point.
    return glm::determinant(axes) == 0 ? Vec2(0) : glm::inverse(axes) * (screenPoint - Vec2(toScreen[3]));
}

void Canvas::Submit(DrawList& list) const {
    if (isRoot()) CanvasPainter(list, worldToScreen()).PaintTree(node());
}

void Canvas::Read(Fields& fields) {
    fields("camera", mCamera);
    if (int order = 0; fields("order", order)) setOrder(order);
    Refit();
}

void Canvas::OnActivate() {
    Renderer::OnActivate();
    sLiveCanvases->push_back(this);
}

void Canvas::OnDeactivate() {
    Renderer::OnDeactivate();
    std::erase(*sLiveCanvases, this);
}

}  // namespace rumble
