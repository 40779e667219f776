/*
 * Keeps the list of live cameras, hands out the ones due in a frame, and turns a camera's settings
 * into matrices and point conversions. Activation and deactivation keep up the live list that
 * `main` and `TakeDue` read, while `RenderOnce` queues requests beside it. `HalfViewAt` alone
 * works out how much is seen, so the projection matrix and both point conversions agree on it.
 */
#include "engine/render/camera/Camera.h"

#include "engine/core/Input.h"
#include "engine/render/Bend.h"
#include "engine/render/Environment.h"
#include "engine/scene/Fields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace rumble {
namespace {

constexpr float kNearMetres = 0.5f;
constexpr float kFarWithoutFogMetres = 1000;
/// A camera that looks down sees the end of the fog a little deeper than it is far.
constexpr float kFarInFogMetres = Environment::kFogEndMetres + 4;
constexpr float kOrthographicReach = 10000;

PerRun<std::vector<Camera*>> sLive;
PerRun<std::vector<Ref<Camera>>> sOnce;

}  // namespace

Camera* Camera::main() {
    const auto found = std::ranges::find_if(*sLive, &Camera::mMain);
    return found == sLive->end() ? nullptr : *found;
}

// Swapping the requests for an empty list makes each last for one call. A camera with a target and
// order 5 comes before a screen camera of order 0; among equals, live cameras keep the order of
// their activation and requested ones follow.
std::vector<const Camera*> Camera::TakeDue() {
    std::vector<const Camera*> due(sLive->begin(), sLive->end());
    for (const Ref<Camera>& camera : std::exchange(*sOnce, {})) {
        // A live camera is in the list already, so its request must not add it again.
        if (camera && !camera->live()) due.push_back(camera.get());
    }
    // Textures come first, since the screen may show them.
    std::ranges::stable_sort(due, {}, [](const Camera* camera) { return std::pair(!camera->mTarget, camera->mOrder); });
    return due;
}

void Camera::RenderOnce() {
    if (std::ranges::count(*sOnce, Ref(*this)) == 0) sOnce->emplace_back(*this);
}

IVec2 Camera::pixelSize() const { return mTarget ? mTarget->size() : Screen::size(); }

Viewpoint Camera::viewpoint() const { return {node().position(), node().right(), node().up(), node().forward()}; }

Vec2 Camera::HalfViewAt(float depth) const {
    const Vec2 shape = Vec2(pixelSize()) / static_cast<float>(pixelSize().y);
    if (mProjection == Projection::orthographic) return shape * mOrthographicSize;
    // Scaling both sides by `mNarrowest / shape.x` holds the width. With `mNarrowest` 1.5 on 600
    // by 800 pixels, `shape.x` is 0.75 and the factor 2, so the half width is 1.5 times depth and
    // tangent, as on a 3:2 screen. Wider screens, and the default of 0, give a factor of 1.
    return shape * depth * std::tan(glm::radians(mFieldOfView) / 2) * std::max(1.0f, mNarrowest / shape.x);
}

Mat4 Camera::viewProjection() const {
    // The world is first moved by minus the position, then turned by the conjugate, which is the
    // inverse of a unit rotation.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(node().rotation())), -node().position());
    if (mProjection == Projection::orthographic) {
        const Vec2 half = HalfViewAt(0);
        const float near = mNear.value_or(-kOrthographicReach);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, mFar.value_or(kOrthographicReach)) * view;
    }
    const float far = mFar.value_or(mClear == Clear::sky ? kFarInFogMetres : kFarWithoutFogMetres);
    const Vec2 slope = HalfViewAt(1);
    // The half height at depth 1 is the tangent of half the vertical angle, so this angle includes
    // any growth for a narrow screen.
    return glm::perspectiveLH_NO(2 * std::atan(slope.y), slope.x / slope.y, mNear.value_or(kNearMetres), far) * view;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec3 eye = node().position();
    const Vec3 offset = mProjection == Projection::perspective ? Bend::From(eye).OffsetAt(point.z) : kZero;
    const Vec3 seen = glm::conjugate(node().rotation()) * (point + offset - eye);
    const Vec2 half = HalfViewAt(seen.z);
    // At the eye's own depth a perspective has no height, and the point goes to the middle instead
    // of being divided by zero.
    const Vec2 fromMiddle = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
    return {(fromMiddle + 1.0f) / 2.0f * Vec2(pixelSize()), seen.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    // Maps pixels to -1 to 1: x 600 of 800 gives 0.5, halfway from the middle to the right edge.
    const Vec2 fromMiddle = Vec2(point) / Vec2(pixelSize()) * 2.0f - 1.0f;
    return node().position() + node().rotation() * Vec3(fromMiddle * HalfViewAt(point.z), point.z);
}

void Camera::Read(Fields& fields) {
    fields("main", mMain);
    fields("projection", mProjection);
    fields("fieldOfView", mFieldOfView);
    fields("narrowest", mNarrowest);
    fields("orthographicSize", mOrthographicSize);
    fields("near", mNear);
    fields("far", mFar);
    fields.ReadLayers("layers", mLayers);
    // This must follow the read of "layers", which would otherwise put the hidden ones back.
    if (LayerMask hidden = 0; fields.ReadLayers("hiddenLayers", hidden)) mLayers &= ~hidden;
    fields("order", mOrder);
    fields("clear", mClear);
    fields("background", mBackground);
}

void Camera::OnActivate() { sLive->push_back(this); }
void Camera::OnDeactivate() { std::erase(*sLive, this); }

}  // namespace rumble
