/*
 * Holds a crosshair just below a treasure's sight for as long as a target is set. Show does not
 * choose the target; the caller sets it.
 */
#include "race_ui/displays/GameSceneGunsight.h"

#include "engine/ui/Group.h"
#include "framework/ui/Motions.h"
#include "race/boss/Treasure.h"
#include "race_ui/displays/Overlay.h"

namespace rumble {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kBelowSightMetres = 0.6f;

}  // namespace

GameSceneGunsight& GameSceneGunsight::Create() {
    return CreateOverlay<GameSceneGunsight>("UI/Prefabs/GameScene/GameSceneGunsight");
}

// Real time keeps slowed game time from drawing out the fade.
void GameSceneGunsight::Show() { Tween::Fade(*ccGameSceneGunsight_Group, 1, kFadeInSeconds).OnRealTime(); }

void GameSceneGunsight::Hide() {
    target = nullptr;
    // A fade-in still running would raise the opacity again.
    Tween::KillAll(*ccGameSceneGunsight_Group);
    ccGameSceneGunsight_Group->setOpacity(0);
}

void GameSceneGunsight::OnLateFrame() {
    if (target) PlaceOver(*ccgunsight, target->gunSight().position() - kUp * kBelowSightMetres);
}

}  // namespace rumble
