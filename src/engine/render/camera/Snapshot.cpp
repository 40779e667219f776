/*
 * Draws a camera at once into a texture made for the purpose, by way of a function that
 * `setDrawing` must have supplied before `Take` is called.
 */
#include "engine/render/camera/Snapshot.h"

#include "engine/core/Run.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/camera/Camera.h"

namespace rumble::Snapshot {
namespace {

PerRun<std::function<Picture(const Camera&)>> sDraw;

}  // namespace

Picture Take(Camera& camera, IVec2 size) {
    struct Loan {
        // Gives the camera its own target back after the drawing, even if that throws.
        ~Loan() { camera.setTarget(ownTarget); }

        Camera& camera;
        std::shared_ptr<RenderTexture> ownTarget;
    } const loan{camera, camera.target()};
    camera.setTarget(std::make_shared<RenderTexture>(size));
    return (*sDraw)(camera);
}

void setDrawing(std::function<Picture(const Camera&)> draw) { *sDraw = std::move(draw); }

}  // namespace rumble::Snapshot
