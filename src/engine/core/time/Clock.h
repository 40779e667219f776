#pragma once

#include <cstdint>

/// The two clocks, in seconds since the run began: game time obeys the time scale, real time does not. Neither
/// counts a frame beyond a tenth of a second, nor the time that the game spends out of focus.
namespace rumble::Clock {

constexpr float kPhysicsStep = 1.0f / 60;
/// Sums of frame times carry rounding noise; a deadline this near counts as reached.
constexpr double kTolerance = 1e-6;

double time();
float delta();
double realTime();
float realDelta();
int64_t frame();

float scale();
/// Takes effect from the next frame.
void setScale(float scale);

/// How far game time has gone from the last physics step towards the next, 0 to 1.
float physicsBlend();

// For the host.
/// Out of focus, both clocks stand still until focus returns.
void setFocused(bool focused);
void BeginFrame(double realSeconds);
/// Whether a physics step is due; if so, it counts as taken.
bool TakePhysicsStep();

}  // namespace rumble::Clock
