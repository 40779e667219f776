#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Treasure;

/// The crosshair of bullet time, which follows a treasure's swinging sight. It starts hidden.
class GameSceneGunsight final : public Component {
public:
    static GameSceneGunsight& Create();

    void Show();
    /// At once; it also lets go of the target.
    void Hide();

    Ref<Treasure> target;

private:
    void OnLateFrame() override;

    Child<Group> ccGameSceneGunsight_Group{this};
    Child<Node> ccgunsight{this, "gunsight"};
};

}  // namespace rumble
