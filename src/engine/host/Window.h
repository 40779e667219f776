#pragma once

#include "engine/core/math/Math.h"

#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace rumble {

/// A window with a current OpenGL ES 3 context.
class Window {
public:
    /// Without a title it is off screen and needs no display. Throws when there is no GL driver. With one, SIGINT and
    /// SIGTERM quit the run as closing it does, until it closes.
    Window(const std::optional<std::string>& title, IVec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Turns what the player did into `Input`, `Screen` and `Run::Quit`, and returns a change of focus.
    std::optional<bool> PumpEvents();
    void Present();

private:
    void Close();
    void Translate(const SDL_Event& event);

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mQuitsOnSignals = false;
};

}  // namespace rumble
