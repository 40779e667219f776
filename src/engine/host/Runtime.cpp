#include "engine/host/Runtime.h"

#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/Window.h"
#include "engine/render/gl/Graphics.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

#include <chrono>
#include <thread>

namespace rumble {

Runtime::Runtime(const RuntimeOptions& options) : mSmoothEdges(options.smoothEdges) {
    Files::setFolders(options.dataFolder, options.persistentFolder);
    Random::Seed(options.seed);
    Screen::setSize(options.screenSize);
    if (options.windowTitle) mWindow = std::make_unique<Window>(options.windowTitle, options.screenSize);
    RegisterEngineComponents();
}

Runtime::~Runtime() { World::Shutdown(); }

Runtime::Statics::~Statics() { Run::ReleaseStatics(); }

void Runtime::Step(double realSeconds) {
    Clock::BeginFrame(realSeconds);
    Run::DeliverPosted();
    Input::BeginFrame();

    Steps::RunStarts();
    StepPhysics();

    Steps::RunFrameSteps();
    DelayedCalls::RunDue();
    Routines::ResumeInFrame();
    Tween::AdvanceAll();
    Steps::RunLateSteps();

    World::EndFrame();
}

void Runtime::StepPhysics() {
    while (Clock::TakePhysicsStep()) {
        Steps::RunPhysicsSteps();
        Routines::ResumeAfterPhysicsStep();
    }
}

FrameStatistics Runtime::Draw() {
    if (!mWindow) mWindow = std::make_unique<Window>(std::nullopt, Screen::size());
    if (!mGraphics) mGraphics = std::make_unique<Graphics>(mSmoothEdges);
    return mGraphics->DrawFrame();
}

FrameStatistics Runtime::DrawAndFinish() {
    const FrameStatistics statistics = Draw();
    mGraphics->Finish();
    return statistics;
}

Picture Runtime::Capture() {
    Draw();
    return mGraphics->ReadFrame();
}

void Runtime::ChangeFocus(bool focused) { World::ChangeFocus(focused); }

int Runtime::Play() {
    using Timer = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    for (Timer::time_point last = Timer::now(); !Run::exitCode();) {
        if (const std::optional<bool> focus = mWindow->PumpEvents()) ChangeFocus(*focus);
        const Timer::time_point now = Timer::now();
        Step(Seconds(now - std::exchange(last, now)).count());
        Draw();
        mGraphics->CopyFrameToWindow();
        mWindow->Present();
        std::this_thread::sleep_until(now + Seconds(1.0 / Run::frameRate()));
    }
    return *Run::exitCode();
}

}  // namespace rumble
