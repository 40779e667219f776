/*
 * Registers the components and opens the first scene, and wraps a windowed run so that exceptions
 * become an exit code.
 */
#include "app/Launch.h"

#include "app/ComponentRegistry.h"
#include "app/GameApplication.h"
#include "engine/host/Runtime.h"
#include "engine/io/Device.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <random>

namespace rumble {

void LaunchGame(std::string_view firstScene) {
    RegisterGameComponents();
    if (firstScene != kSplashScene) {
        // The name must be empty before Instance() is called, because start-up reads it there and
        // would otherwise show the splash.
        GameApplication::setStartupScene("");
        GameApplication::Instance();
    }
    World::LoadScene(std::string(firstScene));
}

int PlayInWindow(std::string title, IVec2 size, const Callback& launch) {
    try {
        Runtime runtime({Files::ShippedFolder(), Device::UserFolder(), std::random_device()(), size, title});
        launch();
        return runtime.Play();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", title, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace rumble
