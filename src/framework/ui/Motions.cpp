/*
 * Holds the shared pop, shake and follow movements, each of which acts on the node it is given and
 * keeps no state between calls.
 */
#include "framework/ui/Motions.h"

#include "engine/render/camera/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace rumble {
namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kJoltSeconds = 1;

}  // namespace

void PopIn(Node& node, float delaySeconds) {
    node.setLocalScale(kZero);
    Tween::Scale(node, kOne, kPopSeconds).With(Ease::outBack).After(delaySeconds).OnRealTime();
}

void Jolt(Node& node, const Vec3& offset) {
    Tween::CompleteAll(node);
    Tween::PunchPosition(node, offset, kJoltSeconds).OnRealTime();
}

void PlaceOver(Node& widget, const Vec3& worldPoint) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    // The point goes from world to screen pixels to the parent's local units, so the widget must
    // have a parent.
    widget.setLocalPosition({Canvas::ScreenToLocal(*widget.parent(), Vec2(camera->WorldToScreen(worldPoint))), 0});
}

}  // namespace rumble
