#pragma once

#include "engine/render/Bend.h"
#include "engine/render/DrawList.h"

namespace rumble {

class Camera;

/// How one picture sees the world.
struct View {
    static View Of(const Camera& camera);
    /// The screen's pixels, for overlays.
    static View OfScreen();

    /// Whether anything within the box may show, once it is bent and fogged.
    bool Sees(const Bounds& bounds) const;
    /// The pixels that a box covers: x, y, width and height.
    glm::ivec4 PixelsOf(const Bounds& bounds) const;

    IVec2 size{1, 1};
    Mat4 viewProjection{1};
    Viewpoint viewpoint;
    Bend bend;
    bool foggy = false;
    Material::Daylight daylight;
};

}  // namespace rumble
