/*
 * Owns a run from setup to release and drives its frames. Step moves the game on in a fixed order,
 * Draw makes the picture of the result, and Play alternates the two in a window until an exit code
 * is set. Most state lies in per-run statics of other modules, so the order of setup, of the calls
 * in Step and of destruction all matter.
 */
#include "engine/host/Runtime.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/Window.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "engine/io/Store.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Snapshot.h"
#include "engine/render/gl/Graphics.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Pointer.h"

#include <chrono>
#include <thread>

namespace rumble {
namespace {

/// Makes a run without a window the same on every machine, and keeps it from opening a browser.
void IgnoreTheDesktop() {
    Device::setLanguage(Language::English);
    Device::setLinkOpener([](const std::string& link) {
        Log::Info("open {}", link);
        return true;
    });
}

/// A run without a window gets its graphics only when something is first drawn.
Graphics& Prepared(std::unique_ptr<Graphics>& graphics, std::unique_ptr<Window>& window, bool smoothEdges) {
    // The window comes first because the graphics need its context. Without a title it is made
    // here, at the current screen size.
    if (!window) window = std::make_unique<Window>(std::nullopt, Screen::size());
    if (!graphics) graphics = std::make_unique<Graphics>(smoothEdges);
    return *graphics;
}

}  // namespace

// If this body throws, the destructor does not run, but the members are already built, so mStatics
// still releases what was set up.
Runtime::Runtime(const RuntimeOptions& options) : mSmoothEdges(options.smoothEdges) {
    Files::setFolders(options.dataFolder, options.persistentFolder);
    Random::Seed(options.seed);
    Screen::setSize(options.screenSize);
    if (options.windowTitle) mWindow = std::make_unique<Window>(options.windowTitle, options.screenSize);
    options.windowTitle ? Mixer::setOutput(Mixer::Output::speakers) : IgnoreTheDesktop();
    RegisterEngineComponents();
    // Captures this, which stays valid because a Runtime can be neither copied nor moved.
    Snapshot::setDrawing(
        [this](const Camera& camera) { return Prepared(mGraphics, mWindow, mSmoothEdges).DrawAlone(camera); });
}

Runtime::~Runtime() {
    // The commit follows the shutdown, so that it includes anything stored on the way out. The
    // members go next in reverse order: mStatics releases the statics while graphics and window
    // still exist.
    World::Shutdown();
    Store::Commit();
}

Runtime::Statics::~Statics() { Run::ReleaseStatics(); }

void Runtime::Step(double realSeconds) {
    // Goes first, so that everything later in the frame reads this frame's times.
    Clock::BeginFrame(realSeconds);
    Run::DeliverPosted();
    Http::Pump();
    Input::BeginFrame();
    Canvas::FollowScreen();
    Pointer::Dispatch();

    Steps::RunStarts();
    StepPhysics();

    Steps::RunFrameSteps();
    DelayedCalls::RunDue();
    Routines::ResumeInFrame();
    Tween::AdvanceAll();
    // There may be no main camera, in which case the animators get null.
    const Camera* viewer = Camera::main();
    Animator::AdvanceAll(viewer ? &viewer->node() : nullptr);
    Steps::RunLateSteps();

    World::EndFrame();
    Store::EndFrame();
    Grid::ArrangeAll();
}

void Runtime::AwaitSaves() { Store::AwaitSaves(); }

void Runtime::StepPhysics() {
    // Runs as often as game time demands: not at all in a short frame, six times for 0.1 s at
    // scale 1. Interpolate follows even when no step was due, since the blend has moved on.
    while (Clock::TakePhysicsStep()) {
        Physics::BeginStep();
        Steps::RunPhysicsSteps();
        Physics::Simulate();
        Routines::ResumeAfterPhysicsStep();
    }
    Physics::Interpolate();
}

FrameStatistics Runtime::Draw(const std::function<void(Graphics&)>& showFrameBefore) {
    return Prepared(mGraphics, mWindow, mSmoothEdges).DrawFrame(showFrameBefore);
}

FrameStatistics Runtime::DrawAndFinish() {
    const FrameStatistics statistics = Draw();
    // Draw has made the graphics by now, even in a run without a window.
    mGraphics->Finish();
    return statistics;
}

FrameStatistics Runtime::DrawAhead() {
    const FrameStatistics statistics = Draw();
    mGraphics->AwaitFrameBefore();
    return statistics;
}

Picture Runtime::Capture() {
    // The saves must be in the file before the picture that shows their effect is handed out.
    AwaitSaves();
    Draw();
    return mGraphics->ReadFrame();
}

void Runtime::ChangeFocus(bool focused) {
    Clock::setFocused(focused);
    World::ChangeFocus(focused);
    Store::Commit();
}

// Needs a Runtime made with a window title, since the window is used before the first Draw. The
// exit code is tested between frames, so the frame that asks to quit is still stepped and drawn.
int Runtime::Play() {
    using Timer = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    bool drawn = false;
    for (Timer::time_point last = Timer::now(); !Run::exitCode();) {
        if (const std::optional<bool> focus = mWindow->PumpEvents()) ChangeFocus(*focus);
        const Timer::time_point now = Timer::now();
        // Measures from the start of one frame to the start of the next, so drawing and sleeping
        // count towards the step.
        Step(Seconds(now - std::exchange(last, now)).count());
        // The last frame is completed and shown only as this one is drawn, so that the card drew it while this one was
        // worked out and gathered: both wait until it is drawn.
        const auto show = [this](Graphics& graphics) {
            graphics.CopyFrameToWindow();
            mWindow->Present();
        };
        // The first time round there is no earlier frame to show, so an empty function is passed.
        Draw(std::exchange(drawn, true) ? show : std::function<void(Graphics&)>());
        mGraphics->AwaitFrameBefore();
        // Counts from the start of the frame: at 50 frames a second, 8 ms of work leaves 12 ms of
        // sleep. A frame that overran does not sleep.
        std::this_thread::sleep_until(now + Seconds(1.0 / Run::frameRate()));
    }
    return *Run::exitCode();
}

}  // namespace rumble
