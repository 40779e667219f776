#pragma once

#include "engine/scene/Node.h"

namespace rumble {

/// Trails a target at the offset from the origin that it was created with. It runs on real time,
/// so it keeps settling while the game's clock is slowed or stopped.
class FollowCamera final : public Component {
public:
    /// The share of the target's sideways position that the camera does not follow.
    float horizontalFactor = 0.1f;
    /// How fast it closes in, per second.
    float smoothness = 8;
    Ref<Node> Target;

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 mInitialOffset{0};
};

}  // namespace rumble
