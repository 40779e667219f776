/*
 * Advances game time and real time once a frame and hands out fixed physics steps from the game
 * time gathered. BeginFrame must come first in a frame; TakePhysicsStep is then called until it
 * returns false, and what remains feeds physicsBlend.
 */
#include "engine/core/time/Clock.h"

#include "engine/core/Run.h"
#include "engine/core/math/Math.h"

namespace rumble::Clock {
namespace {

/// A stall of the machine, a locked phone or a hidden window must not become a leap, in the race or in a countdown.
constexpr double kLongestFrameSeconds = 0.1;
// In double, since the float constant's rounding would add up over many steps.
constexpr double kExactPhysicsStep = 1.0 / 60;

struct State {
    double time = 0;
    double realTime = 0;
    double delta = 0;
    double realDelta = 0;
    double unsimulated = 0;
    float scale = 1;
    bool focused = true;
    int64_t frame = 0;
};

PerRun<State> sState;

}  // namespace

double time() { return sState->time; }
float delta() { return static_cast<float>(sState->delta); }
double realTime() { return sState->realTime; }
float realDelta() { return static_cast<float>(sState->realDelta); }
int64_t frame() { return sState->frame; }
float scale() { return sState->scale; }
void setScale(float scale) { sState->scale = std::max(0.0f, scale); }
float physicsBlend() { return Clamp01(static_cast<float>(sState->unsimulated / kExactPhysicsStep)); }

void setFocused(bool focused) { sState->focused = focused; }

void BeginFrame(double realSeconds) {
    State& state = *sState;
    ++state.frame;
    // A negative duration counts as 0. Out of focus the frame number still rises, but no time
    // passes.
    state.realDelta = state.focused ? std::clamp(realSeconds, 0.0, kLongestFrameSeconds) : 0;
    state.realTime += state.realDelta;
    state.delta = state.realDelta * state.scale;
    state.time += state.delta;
    state.unsimulated += state.delta;
}

bool TakePhysicsStep() {
    // A frame of 0.1 s at scale 1 owes six steps, and the tolerance keeps rounding from holding
    // back the sixth. The remainder may then fall just below zero, which physicsBlend clamps.
    if (sState->unsimulated < kExactPhysicsStep - kTolerance) return false;
    sState->unsimulated -= kExactPhysicsStep;
    return true;
}

}  // namespace rumble::Clock
