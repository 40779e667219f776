#include "race/SceneMode.h"

#include "data/GameManager.h"
#include "framework/scene/LoadingScene.h"

namespace rumble::RaceMode {
namespace {

PerRun<SceneMode> sMode;

}  // namespace

SceneMode current() { return *sMode; }

void Enter(SceneMode mode) {
    *sMode = mode;
    Reload();
}

void Reload() {
    // A stop of the clock that is still pending would freeze the next scene.
    GameManager::KillTimeScale();
    LoadingScene::GotoScene("GameScene");
}

}  // namespace rumble::RaceMode
