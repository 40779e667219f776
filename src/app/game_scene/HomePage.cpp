/*
 * Sets up the home page for normal mode and answers its buttons. InitNormalMode wires the click
 * handlers, unlocks buttons by playTimes, adds hints and ends with Greet, which chooses a popup
 * and in most cases creates the host. Panels opened from here take a callback from HideBottomUI,
 * which hides the page at once and brings it back when the callback runs. Greet has to stay last,
 * because the panel it opens hides what the earlier steps have put up.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/TokenBox.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopManager.h"
#include "engine/ui/Rect.h"
#include "framework/platform/VeskApplication.h"
#include "framework/promotion/MoreGameManager.h"
#include "framework/ui/CustomButton.h"
#include "framework/util/VeskUtils.h"
#include "garage/MotorcycleScene.h"
#include "garage/WeaponScene.h"
#include "meta/ActivityExchangePanel.h"
#include "meta/ChallengePanel.h"
#include "meta/RealNameDialog.h"
#include "meta/SigninPanel.h"
#include "meta/TaskPanel.h"
#include "meta/settings/SettingPanel.h"
#include "race/rider/MotorcycleHost.h"
#include "race_ui/displays/GameSceneLevelInfo.h"

namespace rumble {
namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideOutSeconds = 0.15f;
constexpr float kOffScreenX = -150;
constexpr float kSettingDelaySeconds = 0.15f;

/// Whether a home page of this run has had its chance to open the daily tasks.
PerRun<bool> sHasDisplayTaskPanel;

void ShowDotHint(Node& button) { VeskUtils::Instantiate("UI/Prefabs/HomeDotHint", &button); }

void HideDotHint(Node& button) {
    // The dot may be absent: Greet calls OnClickTask directly when playTimes is 2 or more, and no
    // dot was added then.
    if (Node* dot = button.FindChild("HomeDotHint")) dot->Destroy();
}

void OnClickMotor() {
    GameManager::TrackClickButton(eTrackClickButtonType::motor);
    // Asks the shop again at click time, with the same query that ShowHints uses to decide on the
    // button's dot.
    MotorcycleScene::Visit(ShopManager::Instance().purchasableMotorcycle());
}

void OnClickWeapon() {
    GameManager::TrackClickButton(eTrackClickButtonType::weapon);
    WeaponScene::Visit(ShopManager::Instance().purchasableWeapon());
}

void OnClickOppoEnter() { VeskApplication::Instance().JumpLeisureSubject(); }

}  // namespace

Node& GameScene::HomeNode(std::string_view name) const { return ccHomePage->Descendant(name); }

// OpenFeatures must run before ShowHints, which reads the active flag of the challenge button that
// OpenFeatures sets.
void GameScene::InitNormalMode() {
    if (mCurrentLevel->type == LevelType::boss) CreateBoss();
    ShowSetting();
    RegistHomePageButtonEvent();
    const int playTimes = ThemeManager::Instance().playTimes();
    if (playTimes >= GameManager::config().Home_AttributePanel_OpenLevel) CreateUpgradePanel();
    OpenFeatures(playTimes);
    ShowHints();
    Greet(playTimes);
}

void GameScene::RegistHomePageButtonEvent() {
    // The explicit reference return type matters: without it the lambda would return a copy, and
    // handlers would be added to that copy instead of the button's own event.
    const auto onClickOf = [this](std::string_view name) -> Event<>& {
        return HomeNode(name).Get<CustomButton>().onClick;
    };
    onClickOf("motorBtn").Add(OnClickMotor);
    onClickOf("weaponBtn").Add(OnClickWeapon);
    onClickOf("signinBtn").Add(this, &GameScene::OnClickSignin);
    onClickOf("taskBtn").Add(this, &GameScene::OnClickTask);
    onClickOf("shieldBtn").Add(this, &GameScene::OnClickShield);
    onClickOf("realNameBtn").Add(RealNameDialog::Show);
    onClickOf("oppoEnter").Add(OnClickOppoEnter);
    onClickOf("exchangeBtn").Add(this, &GameScene::OnClickExchange);
    onClickOf("challengeBtn").Add(this, &GameScene::OnClickChallenge);
}

// A button is shown from the moment playTimes equals its open level: with a level of 3 it is
// hidden at 2 and shown at 3. Locked buttons are already wired, so the active flag is all that
// holds them back.
void GameScene::OpenFeatures(int playTimes) {
    const CommonConfigTemplate& config = GameManager::config();
    const std::pair<std::string_view, int> openLevels[] = {
        {"motorBtn", config.Home_Motor_OpenLevel},       {"weaponBtn", config.Home_Weapon_OpenLevel},
        {"signinBtn", config.Home_Signin_OpenLevel},     {"taskBtn", config.Home_Task_OpenLevel},
        {"exchangeBtn", config.Home_Exchange_OpenLevel}, {"challengeBtn", config.Home_Challenge_OpenLevel},
        {"shieldBtn", config.Home_Shield_OpenLevel}};
    for (const auto& [button, openLevel] : openLevels) HomeNode(button).setActive(playTimes >= openLevel);
    HomeNode("drag2Play").setActive(playTimes == 0);
    HomeNode("oppoEnter").setActive(VeskApplication::Instance().channel() == Channel::android_oppo);
    // The handler is also called directly after subscribing, so that the button starts in the
    // right state instead of waiting for the first change.
    GameManager::onRealNameVerifiedStateChanged().Add(this, &GameScene::OnRealNameVerifiedStateChanged);
    OnRealNameVerifiedStateChanged();
}

void GameScene::OnRealNameVerifiedStateChanged() {
    HomeNode("realNameBtn").setActive(GameManager::needRealNameVerified());
}

void GameScene::ShowHints() {
    if (ShopManager::Instance().purchasableMotorcycle()) ShowDotHint(HomeNode("motorBtn"));
    if (ShopManager::Instance().purchasableWeapon()) ShowDotHint(HomeNode("weaponBtn"));
    // One finger at a time.
    if (HomeNode("challengeBtn").active() && GameManager::guideFirstClickChallenge() &&
        !GameManager::guideFirstUpgrade()) {
        // The hint is kept in a member so that ShowChallengePanel can destroy it and mark this
        // guide as done.
        mChallengeFingerHint = GameManager::ShowFingerHint(HomeNode("challengeBtn"));
    }
}

// Opens the one popup that this visit calls for, if any, and puts the player on the road.
void GameScene::Greet(int playTimes) {
    // While challenge rewards wait, the block below is skipped and the run's flag stays untouched,
    // so a later page of the same run still gets its chance to open the tasks.
    const bool rewardsWait = ChallengeManager::instance().state() == ChallengeManager::State::rewards;
    if (!rewardsWait && playTimes >= 1) {
        MoreGameManager::Instance().ShowWithSite("Moregame_home", "UI/Prefabs/MoreGame", HomeNode("MoreGameNode"));
        // The exchange reads the old flag and sets it in one step. The first page to get here sees
        // false and goes on to the tasks; later ones see true and leave through the trial panel,
        // without creating the host below.
        if (std::exchange(*sHasDisplayTaskPanel, true)) return TriggerTrialPanel();
        // With playTimes at 1 the task button gets a dot; from 2 on the panel opens by itself, and
        // is tracked as a click as well.
        playTimes >= 2 ? OnClickTask() : ShowDotHint(HomeNode("taskBtn"));
    }
    mHost = CreateHost();
    if (rewardsWait) ShowChallengePanel();
}

void GameScene::HideHomePage() { ccHomePage->setActive(false); }

// Hides the page immediately and returns the matching undo, bound to the scene's lifetime by
// WhileAlive. Passing false leaves the currency box visible beside the panel; the undo shows the
// box in both cases.
Callback GameScene::HideBottomUI(bool hideTokenBox) {
    mLevelInfo->Hide();
    if (hideTokenBox) TokenBox::instance()->Hide();
    HideHomePage();
    HideSetting();
    return WhileAlive([this] { ShowBottomUI(); });
}

void GameScene::ShowBottomUI() {
    mLevelInfo->Show();
    TokenBox::instance()->Show();
    ccHomePage->setActive(true);
    ShowSetting();
}

void GameScene::OnClickSetting() {
    // In a challenge the same button leads back to normal mode, and no settings panel is opened.
    if (inChallenge()) return Enter(SceneMode::normal);
    SettingPanel::Create(*ccPopupLayer, HideBottomUI(true));
}

void GameScene::OnClickSignin() {
    GameManager::TrackClickButton(eTrackClickButtonType::signin);
    // The bool from the panel is ignored: the host's player is reset whichever value arrives.
    SigninPanel::Create(*ccPopupLayer, HideBottomUI(false), WhileAlive([this](bool) { ResetHostPlayer(); }));
}

void GameScene::OnClickTask() {
    GameManager::TrackClickButton(eTrackClickButtonType::task);
    HideDotHint(HomeNode("taskBtn"));
    TaskPanel::Create(*ccPopupLayer, HideBottomUI(false));
}

void GameScene::OnClickExchange() {
    GameManager::TrackClickButton(eTrackClickButtonType::ceremony);
    ActivityExchangePanel::Create(*ccPopupLayer, HideBottomUI(false), WhileAlive([this] { ResetHostPlayer(); }));
}

void GameScene::OnClickChallenge() {
    GameManager::TrackClickButton(eTrackClickButtonType::challenge);
    ShowChallengePanel();
}

void GameScene::ShowChallengePanel() {
    // Greet also comes through here when rewards wait, so opening the panel that way ends the
    // finger guide too. The exchange clears the member, so a second opening skips this block.
    if (mChallengeFingerHint) {
        std::exchange(mChallengeFingerHint, nullptr)->Destroy();
        GameManager::setGuideFirstClickChallenge(false);
    }
    ChallengePanel::Create(*ccPopupLayer, HideBottomUI(false), WhileAlive([this] { ResetHostPlayer(); }));
}

void GameScene::ShowSetting() {
    // ShowBottomUI calls this after each popup, so the old subscription is removed first.
    // Otherwise the handlers would pile up and one click would run OnClickSetting several times.
    ccsetting_CustomButton->onClick.RemoveAll(this);
    ccsetting_CustomButton->onClick.Add(this, &GameScene::OnClickSetting);
    ShowBtn(ccsetting_CustomButton->node(), true, kSettingDelaySeconds);
}

void GameScene::HideSetting() {
    ccsetting_CustomButton->onClick.RemoveAll(this);
    ShowBtn(ccsetting_CustomButton->node(), false);
}

// Slides the button between anchored x 0, its shown place, and kOffScreenX. The delay applies to
// showing alone; hiding starts at once. Both slides use real time, so a slowed or stopped game
// clock does not hold them up.
void GameScene::ShowBtn(Node& button, bool show, float delay) {
    // A slide still under way is stopped first, or two tweens would write the same x when show and
    // hide follow each other quickly.
    Tween::KillAll(button);
    auto& rect = button.Get<Rect>();
    if (show) {
        rect.MoveAnchored(Tween::Axis::x, 0, kSlideInSeconds).With(Ease::outBounce).After(delay).OnRealTime();
    } else {
        rect.MoveAnchored(Tween::Axis::x, kOffScreenX, kSlideOutSeconds).With(Ease::linear).OnRealTime();
    }
}

}  // namespace rumble
