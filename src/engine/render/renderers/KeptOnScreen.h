#pragma once

#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

namespace rumble {

/// Slides a sign that hangs over a point of the world, a "quad" facing the main camera, along the camera's view just
/// enough that all of it stays inside the safe part of the screen; while the point itself is off that part, the sign is
/// not shown. Where it may hang, it hangs where it was placed.
class KeptOnScreen final : public Component {
private:
    void OnCreate() override;
    void OnLateFrame() override;

    Vec3 mPlaced{0, 0, 0};
    Vec3 mScale{1, 1, 1};
};

}  // namespace rumble
