#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rumble {

/// Starts the game: the platform services, the player's data, the splash and then the first scene.
/// It shares its node with `VeskApplication` and lives through the whole run. A start-up that fails
/// names the cause and ends the run with a failure.
class GameApplication final : public Component {
public:
    /// Runs the whole start-up first, if no scene has done so.
    static GameApplication& Instance();

    /// The scene after the splash, "GameScene" unless it is changed before start-up.
    /// With an empty name there is neither splash nor scene.
    static const std::string& StartupScene();
    static void setStartupScene(std::string name);

    static bool isOversea();

    void OnCreate() override;
    void OnFocus(bool focused) override;

private:
    void StartUp();
    void LauchRealNameSystem();
    void ShowSplash();
};

}  // namespace rumble
