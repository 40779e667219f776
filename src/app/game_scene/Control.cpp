/*
 * Turns touches into steering and carries the race through its start, pause and resumption. The
 * first touch goes through OnScreenTouchBegin to PlayGame, which runs once per scene; later
 * touches only take up the steering again. A pause stops the clock and ends in WaitForTouch, and
 * the next touch then calls Resume. The flags mIsGamePlaying, mGamePause and mContinue decide
 * which of these a touch means.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/TokenBox.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/ThemeManager.h"
#include "data/tables/References.h"
#include "engine/core/Input.h"
#include "engine/core/time/Clock.h"
#include "framework/platform/VeskApplication.h"
#include "framework/scene/LoadingScene.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/UIEvent.h"
#include "race/boss/Boss.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "race_ui/displays/DragToControlPanel.h"
#include "race_ui/displays/GameSceneLevelInfo.h"
#include "race_ui/displays/UrgentTaskPanel.h"
#include "race_ui/panels/PausePanel.h"

namespace rumble {
namespace {

constexpr float kMetresPerScreenWidth = 16;
constexpr float kWholeRaceSeconds = 99999;
constexpr float kResumeSeconds = 0.3f;
constexpr std::string_view kRaceMusic = "2002";
constexpr float kMusicFadeSeconds = 1;

}  // namespace

void GameScene::OnFrame() {
    if (backKeyReleased()) VeskApplication::Instance().QuitApp();
}

void GameScene::RegistScreenEvent() {
    // Makes a repeated call harmless: without it each handler would be added twice, and a drag
    // would count double.
    UnregistScreenEvent();
    ccFullScreenEvent_UIEvent->onPointerDown.Add(this, &GameScene::OnScreenTouchBegin);
    ccFullScreenEvent_UIEvent->onDrag.Add(this, &GameScene::OnScreenDrag);
    ccFullScreenEvent_UIEvent->onPointerUp.Add(this, &GameScene::OnScreenTouchEnd);
}

void GameScene::UnregistScreenEvent() {
    // Takes off this one handler, so another that the scene has put on pointer-down stays. The two
    // events below lose all of the scene's handlers.
    ccFullScreenEvent_UIEvent->onPointerDown.Remove(this, &GameScene::OnScreenTouchBegin);
    ccFullScreenEvent_UIEvent->onDrag.RemoveAll(this);
    ccFullScreenEvent_UIEvent->onPointerUp.RemoveAll(this);
}

void GameScene::OnScreenTouchBegin(const PointerEvent& event) {
    if (!mHost) return;
    if (mGamePause) Resume();
    // Returns at once when the race is already running, so it can be called on every touch.
    PlayGame();
    mHost->drive = true;
    mHost->idlingDrive = false;
    // Steering starts from where the motorcycle is now, which drops what was left of the previous
    // drag's target.
    mHost->targetX = mHost->node().position().x;
    mLastTouchScreenX = event.position.x;
}

void GameScene::OnScreenDrag(const PointerEvent& event) {
    // The exchange stores the new position as it reads the old one, so each event adds only its
    // own step.
    const float pixels = event.position.x - std::exchange(mLastTouchScreenX, event.position.x);
    // Scaled by the screen's width, so the same share of it steers equally far on each device: 540
    // pixels of 1080 give 540 * 16 / 1080 = 8 metres.
    if (mHost) mHost->targetX += pixels * kMetresPerScreenWidth / static_cast<float>(Screen::size().x);
}

void GameScene::OnScreenTouchEnd(const PointerEvent&) {
    if (mHost) mHost->idlingDrive = true;
}

void GameScene::PlayGame() {
    if (std::exchange(mIsGamePlaying, true)) return;
    VeskApplication::Instance().TapticImpact(TapticImpactType::Light);
    ShowLevelTips();

    map().Play();
    if (mBoss) mBoss->Play();
    mHost->StartCapacity();
    // 99999 seconds is more than 27 hours, so the boost does not run out during a race.
    if (inChallenge()) mHost->StartAccelerate(kWholeRaceSeconds);

    SetCameraFarView();
    TokenBox::instance()->Hide();
    mLevelInfo->Play();
    mLevelInfo->boss = mBoss;
    mLevelInfo->gameWorldMap = map();
    ShowRaceDisplays();
    HideSetting();
    HideHomePage();

    TrackStart();
    // Game-clock time, taken at the start of play and not at the loading of the scene.
    mPlayTimeRecord = Clock::time();
    SampleSound2D::PlayBackground(kRaceMusic, kMusicFadeSeconds, kMusicFadeSeconds);
    OpenUrgentTask();
}

void GameScene::TrackStart() const {
    // The level index is reported from 1, so index 0 is sent as 1. The levels of the items below
    // are shifted in the same way.
    if (inChallenge())
        return GameManager::Track("gt_challenge_start", "challenge_lev", ChallengeManager::instance().levelIndex() + 1);
    const Player& rider = *mHost->player();
    GameManager::Track(
        "gt_start_play",
        {{"play_type", mCurrentLevel->type},
         {"equ1_id", rider.weapon()->key},
         {"equ2_id", mHost->templateRow().key},
         {"playermotorlevel", GameManager::GetAttributeIndex(mHost->templateRow(), mHost->attribute()) + 1},
         {"playerweaponlevel", GameManager::GetAttributeIndex(*rider.weapon(), *rider.weaponAttribute()) + 1}});
}

void GameScene::OpenUrgentTask() {
    const auto& tasks = Required(mCurrentLevel->urgentTaskList, mCurrentLevel->key);
    if (tasks.empty()) return;
    // Later cycles stay on the last task: with three tasks, cycle indices 0, 1 and 2 take each in
    // turn, and 7 takes index 2 again.
    mUrgentTaskPanel =
        UrgentTaskPanel::Create(*tasks[std::min<size_t>(ThemeManager::Instance().cycleIndex(), tasks.size() - 1)]);
}

void GameScene::OnClickPause() {
    HideRaceDisplays();
    // The slow motion of a kill would start the clock again behind the panel.
    GameManager::KillTimeScale();
    Clock::setScale(0);
    const auto giveUp = [this] {
        // Once a scene is loading, another press must not report the same race again. The report
        // is also read before Reload, while the race still stands.
        if (LoadingScene::Loading()) return;
        const RaceReport race = report();
        GameManager::TrackEndPlay_Incomplete(race.duration, race.kill_num, race.percentage, race.rank,
                                             race.continueTimes);
        RaceMode::Reload();
    };
    PausePanel::Create(*ccPopupLayer, WhileAlive([this] { WaitForTouch(); }), WhileAlive(giveUp));
}

void GameScene::WaitForTouch() {
    // The clock is not started here; Resume does that at the next touch.
    mGamePause = true;
    DragToControlPanel::Show();
}

void GameScene::Resume() {
    mGamePause = false;
    // The flag is cleared as it is read, so one revive grants the fever once, and a later ordinary
    // pause grants nothing.
    if (std::exchange(mContinue, false)) {
        mHost->StartFever();
        if (inChallenge()) mHost->StartAccelerate(kWholeRaceSeconds);
    }
    DragToControlPanel::Hide();
    // The scale goes back to 1 over 0.3 seconds, which gives the player a moment to take hold.
    GameManager::SetTimeScale(1, kResumeSeconds);
    ShowRaceDisplays();
}

void GameScene::OnSensitivityChanged() {
    // With no host nothing is passed on here.
    if (mHost) mHost->mcf_horizontal_sensitivity = GameManager::sensitivityValue();
}

}  // namespace rumble
