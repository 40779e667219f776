/*
 * Gathers what a picture needs to know of its camera, or of the screen for overlays, and tests
 * boxes against that. A `View` holds values rather than the camera, so later changes to the camera
 * do not reach it. Orthographic views keep the default bend, fog and daylight.
 */
#include "engine/render/camera/View.h"

#include "engine/core/Input.h"
#include "engine/render/Environment.h"
#include "engine/render/camera/Camera.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace rumble {
namespace {

bool IsBehind(const Bounds& bounds, const Vec4& plane) {
    const Vec3 normal = plane;
    // Half the size against the absolute normal is the box's reach towards the plane, so a
    // negative sum puts even its nearest corner outside. Only the sign counts, so the normal need
    // not have unit length.
    return glm::dot(normal, bounds.center()) + glm::dot(glm::abs(normal), bounds.size()) / 2 + plane.w < 0;
}

}  // namespace

View View::Of(const Camera& camera) {
    View view{camera.pixelSize(), camera.viewProjection(), camera.viewpoint()};
    if (camera.projection() == Camera::Projection::orthographic) return view;
    view.bend = Bend::From(view.viewpoint.position);
    view.foggy = camera.clear() == Camera::Clear::sky;
    if (view.foggy && Environment::sky()) view.daylight = Environment::sky()->daylight;
    return view;
}

View View::OfScreen() {
    const Vec2 size = Screen::size();
    return {Screen::size(), glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -size.y, size.y)};
}

bool View::Sees(const Bounds& bounds) const {
    if (foggy && bounds.min.z - viewpoint.position.z > Environment::kFogEndMetres) return false;
    const Bounds bent = bend.Applied(bounds);
    const Vec4 depth = glm::row(viewProjection, 3);
    // A clip position is inside while x, y and z lie between -w and w. The w row plus or minus
    // each other row therefore gives the six planes.
    for (int axis = 0; axis < 3; ++axis) {
        const Vec4 side = glm::row(viewProjection, axis);
        if (IsBehind(bent, depth + side) || IsBehind(bent, depth - side)) return false;
    }
    return true;
}

glm::ivec4 View::PixelsOf(const Bounds& bounds) const {
    if (bounds.empty()) return glm::ivec4(0);
    const auto pixel = [&](const Vec3& point) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        return IVec2(glm::round(glm::clamp(Vec2(clip) / clip.w / 2.0f + 0.5f, 0.0f, 1.0f) * Vec2(size)));
    };
    // Both corners are clamped to the picture, so a box wholly off one side gets no width there.
    return {pixel(bounds.min), glm::max(pixel(bounds.max) - pixel(bounds.min), 0)};
}

}  // namespace rumble
