/*
 * Plays a race by queueing touches on the driver, with at most one steering decision a frame. Race
 * presses the screen to start, then gives WaitFor a condition that also steers. WaitFor checks it
 * before each step, so a touch queued there reaches the very next frame. The finger's place and
 * state live in the Driver, so they outlast a call.
 */
#include "playtest/Autopilot.h"

#include "app/game_scene/GameScene.h"
#include "playtest/Driver.h"
#include "playtest/LineChoice.h"
#include "race/boss/Treasure.h"
#include "race/rider/MotorcycleHost.h"

namespace rumble {
namespace {

/// Where nothing but the road lies under the finger.
const Vec2 kHomePoint{0.5f, 0.5f};
constexpr float kFingerReach = 0.45f;
constexpr float kMetresPerScreenWidth = 16;
/// As fast as a thumb, in screen widths a second.
constexpr float kFingerSpeed = 1.6f;

void PressAnew(Driver& game) {
    if (game.fingerIsDown()) game.Queue(Touch::Phase::release, game.finger());
    game.Queue(Touch::Phase::press, kHomePoint);
}

void Steer(Driver& game, const GameScene& scene) {
    const Treasure* treasure = scene.treasureInSight();
    if (treasure && treasure->hasHitTheTarget()) return PressAnew(game);

    const MotorcycleHost& host = *scene.host();
    const float furthest = kFingerSpeed * static_cast<float>(game.frameSeconds());
    const float x =
        game.finger().x + std::clamp((ChooseLine(scene) - host.targetX) / kMetresPerScreenWidth, -furthest, furthest);
    if (std::abs(x - kHomePoint.x) <= kFingerReach) return game.Queue(Touch::Phase::move, {x, kHomePoint.y});
    // A new touch would fire the rocket too early.
    if (!treasure) PressAnew(game);
}

}  // namespace

RaceOutcome Race(Driver& game, double seconds, RidingStyle style) {
    const Ref<GameScene> scene = game.Find("GameScene").Get<GameScene>();
    const auto isOver = [&] { return scene->won() || scene->wrecked(); };
    if (!isOver()) {
        game.RequireReachable("FullScreenEvent");
        PressAnew(game);
    }
    game.WaitFor(
        [&] {
            if (isOver()) return true;
            // The opening press is still queued at the first check, so steering begins one frame
            // later.
            if (style == RidingStyle::skilled && scene->isPlaying() && Input::next().touches.empty())
                Steer(game, *scene);
            return false;
        },
        seconds);
    // A race still running keeps its finger down; a further Race lifts it in PressAnew.
    if (isOver() && game.fingerIsDown()) game.Release();

    using enum RaceOutcome::State;
    const RaceReport race = scene->report();
    return {scene->won()       ? won
            : scene->wrecked() ? wrecked
                               : running,
            race.duration, race.rank, race.kill_num, race.percentage};
}

}  // namespace rumble
