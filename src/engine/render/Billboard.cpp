/*
 * Gives its node the main camera's rotation, or leaves it alone without a camera.
 */
#include "engine/render/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace rumble {

void Billboard::OnLateFrame() {
    if (const Camera* camera = Camera::main()) node().setRotation(camera->node().rotation());
}

}  // namespace rumble
