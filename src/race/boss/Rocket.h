#pragma once

#include "engine/scene/Node.h"

namespace rumble {

class Player;

/// The launcher that glows and spins above a ramp until a rider takes it.
class Rocket final : public Component {
public:
    Node& warHead() const { return node().DirectChild("warhead"); }
    /// Slides onto the rider's shoulder.
    Rocket& AppendToPlayer(Player& player);

private:
    void OnCreate() override;

    Ref<Node> mLastRayLightEffect;
};

}  // namespace rumble
