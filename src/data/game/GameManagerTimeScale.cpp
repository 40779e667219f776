/*
 * Moves the game clock's scale to a new value with a single named tween, which can be stopped by
 * that name.
 */
#include "data/GameManager.h"
#include "engine/core/time/Clock.h"
#include "engine/tween/Tween.h"

namespace rumble {
namespace {

constexpr char kTweenId[] = "SetTimeScale";

}  // namespace

void GameManager::SetTimeScale(float timeScale, float duration, float delay) {
    // An earlier change may still be running or waiting out its delay, and two tweens would fight
    // over the same scale.
    KillTimeScale();
    // Runs on real time because the tween alters game time itself: at a scale of 0 it would
    // otherwise never get going again.
    Tween::Value(nullptr, &Clock::scale, &Clock::setScale, timeScale, duration)
        .With(Ease::linear)
        .After(delay)
        .OnRealTime()
        .Named(kTweenId);
}

void GameManager::KillTimeScale() { Tween::KillNamed(kTweenId); }

}  // namespace rumble
