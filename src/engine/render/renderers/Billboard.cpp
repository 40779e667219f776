/*
 * Copies the main camera's rotation to the node each late frame, if there is a camera.
 */
#include "engine/render/renderers/Billboard.h"

#include "engine/render/camera/Camera.h"
#include "engine/scene/Node.h"

namespace rumble {

void Billboard::OnLateFrame() {
    if (const Camera* camera = Camera::main()) node().setRotation(camera->node().rotation());
}

}  // namespace rumble
