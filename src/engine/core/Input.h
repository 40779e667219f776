#pragma once

#include "engine/core/math/Math.h"

#include <string>
#include <vector>

namespace rumble {

/// The surface that the game is shown on, in pixels from its bottom left.
namespace Screen {

IVec2 size();
void setSize(IVec2 pixels);

/// The part that no notch or rounded corner covers: x, y, width and height.
Vec4 safeArea();

}  // namespace Screen

/// What the one finger did. On a desktop it is the mouse.
struct Touch {
    enum class Phase { press, move, release };

    Phase phase = Phase::press;
    Vec2 position{0, 0};
    /// False for a mouse's other buttons.
    bool primary = true;
};

/// All that the player did between two frames.
struct InputFrame {
    std::vector<Touch> touches;
    /// UTF-8, with '\b' for the erase key and '\n' for enter.
    std::string typed;
    bool backReleased = false;
};

namespace Input {

const InputFrame& current();
/// Where the host, or a test, puts what the next frame will see.
InputFrame& next();
void BeginFrame();

}  // namespace Input
}  // namespace rumble
