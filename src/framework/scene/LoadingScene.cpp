/*
 * Switches scenes behind a loading screen: GotoScene notes the target and adds the loading scene,
 * whose component enters, loads the target, waits a frame and exits. The noted name doubles as the
 * busy flag.
 */
#include "framework/scene/LoadingScene.h"

#include "engine/core/Run.h"
#include "engine/scene/World.h"

namespace rumble {
namespace {

/// The scene that the running switch leads to.
PerRun<std::optional<std::string>> sNextScene;

}  // namespace

void LoadingScene::GotoScene(std::string nextSceneName, std::string loadingSceneName) {
    if (Loading()) return;
    *sNextScene = std::move(nextSceneName);
    World::AddScene(std::move(loadingSceneName));
}

bool LoadingScene::Loading() { return sNextScene->has_value(); }

void LoadingScene::OnCreate() {
    // This node must survive LoadScene, as the routine and the cover live on it.
    node().KeepAcrossScenes();
    Enter([this] { StartRoutine(LoadNextSceneAsync()); });
}

Routine LoadingScene::LoadNextSceneAsync() {
    World::LoadScene(sNextScene->value());
    co_await Wait::NextFrame();
    Exit([this] {
        node().DestroyNow();
        // Until this reset, Loading() is true and GotoScene drops further requests.
        sNextScene->reset();
    });
}

}  // namespace rumble
