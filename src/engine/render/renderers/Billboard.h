#pragma once

#include "engine/scene/Component.h"

namespace rumble {

/// Keeps its node turned like the main camera, so that a "quad" on it faces the player.
class Billboard final : public Component {
private:
    void OnLateFrame() override;
};

}  // namespace rumble
