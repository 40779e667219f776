#pragma once

#include "engine/scene/Component.h"

namespace rumble {

/// The controller on a scene's root node. It sets what must hold when any scene starts.
class SceneBase : public Component {
public:
    enum class Page { GameScene, MotorcycleScene, EditorScene, WeaponScene };

    virtual Page page() const = 0;

protected:
    void OnCreate() override;

    /// Whether the back key came up in this frame, with no switch of scenes under way.
    static bool backKeyReleased();
};

}  // namespace rumble
