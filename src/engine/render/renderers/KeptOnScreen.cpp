#include "engine/render/renderers/KeptOnScreen.h"

#include "engine/core/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"

namespace rumble {

void KeptOnScreen::OnCreate() {
    mPlaced = node().localPosition();
    mScale = node().localScale();
}

void KeptOnScreen::OnLateFrame() {
    node().setLocal({mPlaced, node().localRotation(), mScale});
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 hung = node().position();
    const Vec3 drawn = camera->WorldToScreen(hung);
    const Vec4 safe = Screen::safeArea();
    const Vec2 lowest{safe.x, safe.y};
    const Vec2 highest = lowest + Vec2(safe.z, safe.w);
    // A sign whose point is off the screen goes with it.
    if (drawn.z <= 0 || glm::any(glm::lessThan(Vec2(drawn), lowest)) ||
        glm::any(glm::greaterThan(Vec2(drawn), highest)))
        return node().setLocalScale(kZero);
    // The quad is a unit square about its node.
    const Quat facing = camera->node().rotation();
    const Vec2 half = Vec2(node().worldScale()) / 2.0f;
    const Vec2 halfPixels{glm::distance(Vec2(camera->WorldToScreen(hung + facing * kRight * half.x)), Vec2(drawn)),
                          glm::distance(Vec2(camera->WorldToScreen(hung + facing * kUp * half.y)), Vec2(drawn))};
    const Vec2 low = lowest + halfPixels;
    const Vec2 high = highest - halfPixels;
    if (glm::any(glm::greaterThan(low, high)) || glm::any(glm::equal(halfPixels, Vec2(0)))) return;
    const Vec2 shift = glm::clamp(Vec2(drawn), low, high) - Vec2(drawn);
    if (shift == Vec2(0)) return;
    // Along the camera's own axes, by the metres that a pixel is worth here, as the world is drawn.
    const Vec2 metres = shift * half / halfPixels;
    node().setPosition(hung + facing * (kRight * metres.x + kUp * metres.y));
}

}  // namespace rumble
