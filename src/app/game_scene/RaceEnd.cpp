/*
 * Takes a race from its end, by wreck or by finish, through the panels that follow. TriggerFailed
 * and OnGameCompleted each freeze the host's standing, in mWreck or mFinish, and schedule the
 * first panel; each does nothing once either is set, so a race ends one way at a time. After a
 * wreck, Revive clears mWreck and the race can end again. After a finish, task progress is booked
 * first, then a result panel is shown and SettleRace is handed to it. Challenges branch off to
 * panels of their own.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/TokenBox.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/TaskManager.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopData.h"
#include "engine/core/time/Clock.h"
#include "framework/sound/SampleSound2D.h"
#include "garage/MotorcycleScene.h"
#include "garage/WeaponScene.h"
#include "garage/panels/TrialPanel.h"
#include "meta/TaskPanel.h"
#include "race/camera/FollowCamera.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "race_ui/displays/GameSceneBloodGroove.h"
#include "race_ui/displays/GameSceneLevelInfo.h"
#include "race_ui/displays/UrgentTaskPanel.h"
#include "race_ui/panels/GameSceneChallengeContinuePanel.h"
#include "race_ui/panels/GameSceneChallengeResultPanel.h"
#include "race_ui/panels/GameSceneContinuePanel.h"
#include "race_ui/panels/GameSceneGemResultPanel.h"
#include "race_ui/panels/GameSceneResultPanel.h"

namespace rumble {
namespace {

constexpr float kWreckTimeScale = 0.25f;
// After a wreck the clock drops to 0.25, stays there for 0.5 seconds and takes 0.3 to return to 1.
// The first panel step is called after a delay of 1 and then asks for the freeze, with a further
// delay of 2.
constexpr float kWreckSlowSeconds = 0.5f;
constexpr float kTimeScaleChangeSeconds = 0.3f;
constexpr float kPanelDelaySeconds = 1;
constexpr float kFreezeDelaySeconds = 2;
constexpr std::string_view kVictorySound = "1031";

// A template because it needs no more than the getter and setter that both managers have under the
// same names.
template <class Manager>
void CountFailure(Manager& manager) {
    manager.setCurrentLevelfailedTimes(manager.currentLevelfailedTimes() + 1);
}

}  // namespace

// Takes a copy of rank, health share and distance, so the figures stay as they were at the end of
// the race whatever the host does next. Distance is the z travelled since the start, cut to whole
// metres: from 10 to 135.7 gives 125.
GameScene::Standing GameScene::StandingOfHost() const {
    return {mHost->rank, mHost->HPProgress(), static_cast<int>(mHost->node().position().z - mHostStartPosZ)};
}

// Can be called at any stage. Rank comes from the finish if there is one, else from the wreck,
// else from the live host, and is 0 without a host; since 0 also means first place, it does not
// prove a win. Duration is 0 while mIsGamePlaying is false.
RaceReport GameScene::report() const {
    return {.duration = mIsGamePlaying ? static_cast<float>(Clock::time() - mPlayTimeRecord) : 0,
            .kill_num = mDefeatPlayerCount,
            .percentage = mFinish ? 1 : map().gameProgress(),
            .rank = mFinish  ? mFinish->rank
                    : mWreck ? mWreck->rank
                    : mHost  ? mHost->rank
                             : 0,
            .deathType = mWreck ? mDeathType : "none",
            .continueTimes = mContinueTimes};
}

RaceReport GameScene::ReportWith(std::string_view behavior) const {
    RaceReport race = report();
    race.behavior = behavior;
    return race;
}

// Ends the race as lost and starts the slow motion. Several hits can report the same wreck, and a
// hit can still land after the finish, so the guard keeps the first result and counts one failure.
void GameScene::TriggerFailed(std::string_view deathType) {
    if (mWreck || mFinish) return;
    // First, so that nothing below is undone when the flight ends.
    ExitBulletTime();
    // Cancels a boss shot that is still pending, which would otherwise fire from a wrecked rider.
    DropBossRocket();
    mWreck = StandingOfHost();
    mDeathType = deathType;
    // The node is remembered because Revive removes it and places the new host at its position.
    mDeadHost = mHost->node();
    inChallenge() ? CountFailure(ChallengeManager::instance()) : CountFailure(ThemeManager::Instance());

    // A boost may be running when the crash comes; this stops its effect and sound.
    OnHostAccelerate(false);
    if (mBloodGroove) mBloodGroove->Hide();
    HidePause();
    UnregistScreenEvent();
    Clock::setScale(kWreckTimeScale);
    GameManager::SetTimeScale(1, kTimeScaleChangeSeconds, kWreckSlowSeconds);
    ccFollowCamera_FollowCamera->Target = mHost->player()->node().Descendant("Bip001 Pelvis");
    CallAfter(kPanelDelaySeconds, &GameScene::OnShowTaskPanelBeforeContinue);
}

void GameScene::OnShowTaskPanelBeforeContinue() {
    GameManager::SetTimeScale(0, kTimeScaleChangeSeconds, kFreezeDelaySeconds);
    // The currency box takes the progress bar's place.
    mLevelInfo->Hide();
    // Challenges leave here, so their wrecks add no metres to the tasks and do not bring up the
    // currency box.
    if (inChallenge()) return OnShowChallengeContinuePanel();
    // The metres are booked before the task panel is asked for, so a task completed by this very
    // drive can be shown.
    TaskManager::Instance().DriveMeters(mWreck->metresDriven);
    TaskPanel::CreateWhenHasCompletedTask(*ccPopupLayer, WhileAlive([this] { OnShowContinuePanel(); }));
    TokenBox::instance()->Show();
}

void GameScene::OnShowContinuePanel() {
    const auto revive = [this](std::string_view choice) {
        Revive();
        GameManager::Track("gt_revive", {{"play_type", mCurrentLevel->type}, {"method", choice}});
    };
    const auto track = [this](std::string_view choice) {
        GameManager::TrackEndPlay(EndPlayType::fail, ReportWith(choice));
    };
    // The flag depends on the exact text "AI" that OnHostBeAttacked passes to TriggerFailed;
    // changing one of them means changing the other.
    GameSceneContinuePanel::Create(*ccPopupLayer, GameManager::GetDefeatPlayerRewards(mDefeatPlayerCount),
                                   mDeathType == "AI", WhileAlive(revive), WhileAlive(track));
}

void GameScene::OnShowChallengeContinuePanel() {
    const auto revive = [this] {
        Revive();
        const ChallengeManager& run = ChallengeManager::instance();
        GameManager::Track("gt_challenge_revive",
                           {{"challenge_lev", run.levelIndex() + 1}, {"remainTimes", run.remainingTimes()}});
    };
    // This panel reports after the revive, when the scene has forgotten the wreck.
    const auto track = [this, wreck = report()](std::string_view choice) {
        RaceReport race = ReportWith(choice);
        race.rank = wreck.rank;
        race.deathType = wreck.deathType;
        GameManager::TrackChallengeEndPlay(false, race);
    };
    GameSceneChallengeContinuePanel::Create(*ccPopupLayer, WhileAlive(revive), WhileAlive(track));
}

// Puts a new host where the wreck lay and waits for a touch. Clearing mWreck is what lets
// TriggerFailed and OnGameCompleted act again; kills, gems and the continue count carry on from
// before.
void GameScene::Revive() {
    mWreck.reset();
    mDeadHost->Destroy();
    mHost = CreateHost(mDeadHost->position());
    mHost->Play();
    mLevelInfo->Hide();
    TokenBox::instance()->Hide();
    RegistScreenEvent();
    WaitForTouch();
    mContinue = true;
    ++mContinueTimes;
}

// Ends the race as won. Leaving bullet time must come first: it brings back the race displays and
// the normal camera, which would undo the near view and the hiding of displays further down.
void GameScene::OnGameCompleted() {
    if (mFinish || mWreck) return;
    ExitBulletTime();
    mFinish = StandingOfHost();
    SampleSound2D::PlayEffect(kVictorySound);
    GameManager::PlayITOEffect("victory", ccMainCamera.get());
    HideLevelTips();
    UnregistScreenEvent();
    SetCameraNearView();
    map().Stop();
    HideRaceDisplays();
    CallAfter(kPanelDelaySeconds, inChallenge() ? &GameScene::OnShowChallengeResult : &GameScene::OnShowRateInGame);
}

void GameScene::OnShowRateInGame() {
    GameManager::RateInGame(WhileAlive([this] { OnShowTaskPanelBeforeResult(); }));
}

void GameScene::OnShowTaskPanelBeforeResult() {
    TakeUrgentTaskRewards();
    TokenBox::instance()->Show();

    TaskManager& tasks = TaskManager::Instance();
    // All progress of this race is booked before the panel below is asked for, so it can include
    // tasks completed just now. The calls add to running totals, so this method should run once
    // per finish.
    tasks.Pass();
    if (mFinish->healthShare >= 1) tasks.PassWithFullBlood();
    // Ranks count from 0, so 0 is first place.
    if (mFinish->rank == 0) tasks.Win();
    tasks.GetCoin(GameManager::GetRewards(mDefeatPlayerCount, mFinish->rank));
    tasks.DriveMeters(mFinish->metresDriven);

    const auto showResult = [this] {
        mCurrentLevel->type == LevelType::normal ? OnShowResultPanel() : OnShowGemResult();
    };
    TaskPanel::CreateWhenHasCompletedTask(*ccPopupLayer, WhileAlive(showResult));
}

void GameScene::TakeUrgentTaskRewards() {
    if (mUrgentTaskPanel) mUrgentTaskPanel->TakeRewards();
}

// Both result panels get this as a callback, so urgent task rewards are paid and the level is
// completed when the panel calls it, not when the panel opens.
void GameScene::SettleRace() {
    if (mUrgentTaskPanel) mUrgentTaskPanel->PayRewards();
    ThemeManager::Instance().CompleteGame();
}

void GameScene::OnShowGemResult() {
    // Captures nothing from the scene, so unlike the callback beside it this one needs no
    // WhileAlive.
    const auto done = [](PopupPanel&) { RaceMode::Reload(); };
    GameSceneGemResultPanel::Create(*ccPopupLayer, *mCurrentLevel, mContinueTimes, report().duration, mGemRewardCount,
                                    WhileAlive([this] { SettleRace(); }), done);
}

void GameScene::OnShowResultPanel() {
    // Without a tried item the race reloads straight away. Otherwise the result panel is closed
    // first and the item is offered, and the reload is left to that offer.
    const auto done = [this](PopupPanel& panel) {
        if (!mLastTrialShopData) return RaceMode::Reload();
        panel.Close();
        OfferTriedItem();
    };
    GameSceneResultPanel::Create(*ccPopupLayer, report().duration, mContinueTimes, mGemRewardCount, mFinish->rank,
                                 mDefeatPlayerCount, WhileAlive([this] { SettleRace(); }), WhileAlive(done));
}

void GameScene::OfferTriedItem() {
    // The casts find out which kind of item was tried: the one that doesn't match gives null, and
    // the callback below picks the scene to visit by testing weapon.
    auto* weapon = dynamic_cast<ShopDataWeapon*>(mLastTrialShopData);
    auto* motorcycle = dynamic_cast<ShopDataMotorcycle*>(mLastTrialShopData);
    TrialPanel& offer = TrialPanel::Create(*ccPopupLayer, *mLastTrialShopData, TrialPanel::State::get);
    offer.onCallback.Add([weapon, motorcycle](bool declined) {
        if (declined) return RaceMode::Reload();
        weapon ? WeaponScene::Visit(weapon) : MotorcycleScene::Visit(motorcycle);
    });
}

void GameScene::OnShowChallengeResult() {
    GameSceneChallengeResultPanel::Create(*ccPopupLayer);
    GameManager::TrackChallengeEndPlay(true, report());
}

}  // namespace rumble
