#include "engine/host/Window.h"

#include "engine/core/Error.h"
#include "engine/core/Input.h"
#include "engine/core/Run.h"

#include <SDL.h>
#include <sched.h>

#include <csignal>
#include <string>

namespace rumble {
namespace {

constexpr int kSmallestSidePixels = 240;

/// Shrinks a window that would not fit on the desktop, keeping its shape.
IVec2 Fitted(IVec2 size) {
    constexpr float kShareLeftByTitleBar = 0.94f;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const Vec2 room = Vec2(desktop.w, desktop.h * kShareLeftByTitleBar) / Vec2(size);
    return Vec2(size) * std::min({1.0f, room.x, room.y});
}

constexpr int kQuitSignals[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t sQuitAsked = 0;
struct sigaction sFormerActions[std::size(kQuitSignals)];

/// Only marks the wish: the next frame quits as closing the window does. A second signal ends the process at once.
void AskToQuit(int /*signal*/) { sQuitAsked = 1; }

/// SDL's own handlers leave alone a signal that was ignored when the game started, as SIGINT is in a program that a
/// script starts in the background; so a window installs its own, for both.
void QuitOnSignals() {
    sQuitAsked = 0;
    struct sigaction action {};
    action.sa_handler = AskToQuit;
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t index = 0; index < std::size(kQuitSignals); ++index)
        sigaction(kQuitSignals[index], &action, &sFormerActions[index]);
}

void LeaveSignalsAsTheyWere() {
    for (size_t index = 0; index < std::size(kQuitSignals); ++index)
        sigaction(kQuitSignals[index], &sFormerActions[index], nullptr);
}

/// A software driver starts a rasterising thread for each core that it may use, and they all meet at the end of each
/// part of a frame, so one whose core the system or the host puts off keeps the others waiting; and the main thread
/// wakes each of them for each part. On fifteen cores, ten drew a race 3% slower than twelve and twelve 3% slower than
/// fifteen, but each held up a frame past twice the median in fewer races. A count that the player set stands.
void LimitRasterThreads() {
    constexpr int kMostRasterThreads = 10;
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0 || CPU_COUNT(&cores) <= kMostRasterThreads) return;
    setenv("LP_NUM_THREADS", std::to_string(kMostRasterThreads).c_str(), 0);
}

void AddTouch(Touch::Phase phase, int x, int y, bool primary) {
    Input::next().touches.push_back({phase, {x, Screen::size().y - y}, primary});
}

}  // namespace

Window::Window(const std::optional<std::string>& title, IVec2 size) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    LimitRasterThreads();
    if (title) QuitOnSignals();
    mQuitsOnSignals = title.has_value();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, title ? "x11,wayland,kmsdrm" : "offscreen",
                            title ? SDL_HINT_DEFAULT : SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open a window: {}", SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into targets of our own, with their own depth, and only copied to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (title) size = Fitted(size);
    mWindow = SDL_CreateWindow(title.value_or("").c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
    if (!mContext) {
        const std::string cause = SDL_GetError();
        Close();
        throw Error("an OpenGL ES 3 driver is needed, and none was found ({})", cause);
    }
    SDL_SetWindowMinimumSize(mWindow, kSmallestSidePixels, kSmallestSidePixels);
    Screen::setSize(size);
}

Window::~Window() { Close(); }

void Window::Close() {
    if (std::exchange(mQuitsOnSignals, false)) LeaveSignalsAsTheyWere();
    if (mContext) SDL_GL_DeleteContext(mContext);
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<bool> Window::PumpEvents() {
    std::optional<bool> focus;
    if (sQuitAsked) Run::Quit();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type != SDL_WINDOWEVENT) {
            Translate(event);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            Screen::setSize({event.window.data1, event.window.data2});
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                   event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        }
    }
    return focus;
}

// SDL reports a touch screen's first finger as the mouse and no other, which is all that the game wants.
void Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Run::Quit();
        case SDL_MOUSEMOTION: return AddTouch(Touch::Phase::move, event.motion.x, event.motion.y, true);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return AddTouch(event.button.state == SDL_PRESSED ? Touch::Phase::press : Touch::Phase::release,
                            event.button.x, event.button.y, event.button.button == SDL_BUTTON_LEFT);
        case SDL_TEXTINPUT: Input::next().typed += event.text.text; return;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input::next().typed += '\b';
            if (event.key.keysym.sym == SDLK_RETURN) Input::next().typed += '\n';
            return;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                Input::next().backReleased = true;
            return;
        default: return;
    }
}

void Window::Present() { SDL_GL_SwapWindow(mWindow); }

}  // namespace rumble
