#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rumble {

/// The only way from one scene to another: cover the screen, swap the scenes, uncover it.
class LoadingScene : public Component {
public:
    /// Dropped while another switch is under way.
    static void GotoScene(std::string nextSceneName, std::string loadingSceneName = "LoadingScene");
    static bool Loading();

protected:
    /// Show and hide the loading screen, then call `done`.
    virtual void Enter(Callback done) = 0;
    virtual void Exit(Callback done) = 0;

private:
    void OnCreate() final;
    Routine LoadNextSceneAsync();
};

}  // namespace rumble
