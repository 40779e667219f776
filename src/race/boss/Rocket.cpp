/*
 * Spins and bobs the launcher while it waits, then moves it onto the player who takes it. Both
 * stages are tweens on the same node, so the first must end before the second begins.
 */
#include "race/boss/Rocket.h"

#include "data/GameManager.h"
#include "race/map/Motions.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

constexpr float kSecondsPerTurn = 3;
constexpr float kBobMetres = 0.3f;
constexpr float kBobSeconds = 1;
constexpr float kSlideSeconds = 0.15f;

}  // namespace

void Rocket::OnCreate() {
    mLastRayLightEffect = GameManager::PlayEffect("RayLight", &node());
    Motions::Spin(node(), kSecondsPerTurn);
    Motions::Bob(node(), kBobMetres, kBobSeconds);
}

Rocket& Rocket::AppendToPlayer(Player& player) {
    // Under the mount point, a local position and rotation of zero mean exactly in place.
    node().setParent(&player.rockectMountPoint());
    // The endless spin and bob would otherwise pull against the slide.
    Tween::KillAll(node());
    Tween::RotateLocal(node(), kZero, kSlideSeconds).With(Ease::inSine);
    Tween::MoveLocal(node(), kZero, kSlideSeconds).With(Ease::inSine);
    // On the ramp it is larger than life, to be seen from afar.
    Tween::Scale(node(), kOne, kSlideSeconds).With(Ease::inSine);
    if (mLastRayLightEffect) mLastRayLightEffect->Destroy();
    return *this;
}

}  // namespace rumble
