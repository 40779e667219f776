#include "app/game_scene/GameScene.h"
#include "engine/ui/Rect.h"
#include "framework/ui/CustomButton.h"
#include "race/rider/MotorcycleHost.h"

namespace rumble {
namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideOutSeconds = 0.15f;
constexpr float kOffScreenX = -150;
constexpr float kSettingDelaySeconds = 0.15f;

}  // namespace

void GameScene::InitNormalMode() {
    if (mCurrentLevel->type == LevelType::boss) CreateBoss();
    ShowSetting();
    mHost = CreateHost();
}

void GameScene::HideHomePage() { ccHomePage->setActive(false); }

void GameScene::ShowSetting() {
    ccsetting_CustomButton->onClick.RemoveAll(this);
    ccsetting_CustomButton->onClick.Add(this, &GameScene::OnClickSetting);
    ShowBtn(ccsetting_CustomButton->node(), true, kSettingDelaySeconds);
}

void GameScene::HideSetting() {
    ccsetting_CustomButton->onClick.RemoveAll(this);
    ShowBtn(ccsetting_CustomButton->node(), false);
}

void GameScene::OnClickSetting() {
    if (inChallenge()) Enter(SceneMode::normal);
}

void GameScene::ShowBtn(Node& button, bool show, float delay) {
    Tween::KillAll(button);
    auto& rect = button.Get<Rect>();
    if (show) {
        rect.MoveAnchored(Tween::Axis::x, 0, kSlideInSeconds).With(Ease::outBounce).After(delay).OnRealTime();
    } else {
        rect.MoveAnchored(Tween::Axis::x, kOffScreenX, kSlideOutSeconds).With(Ease::linear).OnRealTime();
    }
}

}  // namespace rumble
