/*
 * Gives interface tests a canvas seen by an orthographic camera, and fingers that act on it. Show
 * builds content below the canvas; Press, MoveTo and Release queue one touch and step one frame,
 * so a Tap takes two frames.
 */
#pragma once

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace rumble {

/// A root canvas on a screen of one pixel to the unit. Fingers are placed in units from its centre.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Screen::setSize(kScreen);
        mCanvas = Build(R"({"children": [
            {"name": "eye", "position": [0, 50, -5], "Camera": {"projection": "orthographic", "clear": "color"}},
            {"name": "canvas", "position": [0, 50, 0], "Canvas": {"camera": "eye"}}]})")
                      .Descendant("canvas");
    }

    Node& Show(std::string_view json) { return Build(json, mCanvas.get()); }
    // Moves the origin from the screen's centre to its corner: (0, 0) becomes (384, 640).
    static Vec2 OnScreen(Vec2 point) { return point + Vec2(kScreen) / 2.0f; }

    void Finger(Touch::Phase phase, Vec2 point) {
        Input::next().touches.push_back({phase, OnScreen(point)});
        Step();
    }
    void Press(Vec2 point) { Finger(Touch::Phase::press, point); }
    void MoveTo(Vec2 point) { Finger(Touch::Phase::move, point); }
    void Release(Vec2 point) { Finger(Touch::Phase::release, point); }
    void Tap(Vec2 point) {
        Press(point);
        Release(point);
    }
    // ScreenArea is measured from the corner, so the centre is subtracted before Tap adds it
    // again.
    void Tap(const Node& node) { Tap(Canvas::ScreenArea(node).center() - OnScreen({0, 0})); }

    static inline const IVec2 kScreen{768, 1280};
    Ref<Node> mCanvas;
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << fmt::format("{}, {} to {}, {}", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    // Compares the four sides together, with a combined error below half a pixel.
    return glm::length(Vec4(arg.min, arg.max) - Vec4(left, bottom, right, top)) < 0.5f;
}

}  // namespace rumble
