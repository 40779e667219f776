#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"

#include <string>
#include <string_view>

namespace rumble {

constexpr std::string_view kSplashScene = "Splash";

/// Starts the game in the present run; the scene is there after the next frame. The splash leads on
/// to the home page. Any other first scene is opened directly, with the services already started.
void LaunchGame(std::string_view firstScene = kSplashScene);

/// Opens a window, calls `launch`, and plays until the game quits. Returns the program's exit code.
int PlayInWindow(std::string title, IVec2 size, const Callback& launch);

}  // namespace rumble
