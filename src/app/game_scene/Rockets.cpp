/*
 * Runs the two rocket sequences: the shot at a treasure during a jump, and the shot at a boss with
 * a rocket picked up from the road. In a jump, OnHangTimeEnter prepares rider and treasure,
 * OnTreasureInPlace opens the aiming, and a touch or the end of the flight closes it through
 * ExitBulletTime. The boss shot runs on timed calls, with mLastBossRocket marking it as under way.
 * ExitBulletTime and DropBossRocket can be called at any time to break off their sequence, as
 * TriggerFailed does.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/progress/TaskManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/AutoTween.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/UIEvent.h"
#include "race/boss/Boss.h"
#include "race/boss/Rocket.h"
#include "race/boss/Treasure.h"
#include "race/map/elements/MapElementJumpingPlatform.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "race_ui/displays/CurrencyTips.h"
#include "race_ui/displays/GameSceneGunsight.h"

namespace rumble {
namespace {

constexpr float kChangeSeconds = 0.3f;
// From pick-up to the shot takes 1 second, and another 0.6 passes until the rocket is dropped, so
// for about 1.6 seconds no other rocket can be taken.
constexpr float kBossAimSeconds = 1;
constexpr float kBossRecoilSeconds = 0.6f;
constexpr float kBossLowerSeconds = 1;
constexpr float kPickUpFlashSeconds = 2;
constexpr std::string_view kPickUpSound = "1032";

void Shoulder(Player& rider) {
    rider.mainAnimator().CrossFade("rocket_attack_start", kChangeSeconds);
    rider.setWeaponVisiable(false);
}

}  // namespace

// Platforms without a rocket give an ordinary jump. Time is not slowed yet: that waits until the
// treasure is in place.
void GameScene::OnHangTimeEnter(MapElementJumpingPlatform& platform) {
    if (mFinish || !platform.rocket()) return;
    HideRaceDisplays();
    mIsBulletTiming = true;
    SetCameraBulletTime(true);
    Player& rider = *mHost->player();
    Shoulder(rider);
    mLastRocket = platform.rocket()->AppendToPlayer(rider);
    mLastTreasure = Treasure::Create(rider);
    mLastTreasure->onEnterCompleted.Add(this, &GameScene::OnTreasureInPlace);
}

void GameScene::OnTreasureInPlace() {
    // Marks that the aiming setup below has been done, so ExitBulletTime knows whether it has to
    // be undone.
    mIsAiming = true;
    if (!mGunsight) mGunsight = GameSceneGunsight::Create();
    mGunsight->target = mLastTreasure;
    mGunsight->Show();
    SetVignettingEnabled(true, kChangeSeconds);
    ShowRiderSigns(false);
    GameManager::SetTimeScale(GameManager::config().BulletTime_timeScale, kChangeSeconds);
    ccFullScreenEvent_UIEvent->onPointerDown.Add(this, &GameScene::OnScreenTouchInHangTime);
    mHost->player()->ikTarget = mLastTreasure->gunSight();
}

void GameScene::OnScreenTouchInHangTime(const PointerEvent&) {
    mHost->player()->mainAnimator().Play("rocket_attack");
    mLastTreasure->BeAttacked(mLastRocket->warHead(), WhileAlive([this](bool hit) { OnAttackTreasureCompleted(hit); }));
    // Cleared before ExitBulletTime, which would otherwise send the treasure away while it is
    // under attack. The rocket stays set, for OnHangTimeExit to remove.
    mLastTreasure = nullptr;
    ExitBulletTime();
}

// Arrives after bullet time has ended, so the host is checked before the tip is shown. A miss
// still shakes the camera but earns nothing.
void GameScene::OnAttackTreasureCompleted(bool hitTheTarget) {
    ShakeCamera(TapticImpactType::Heavy);
    if (!hitTheTarget) return;
    const int gems = GameManager::config().BulletTime_GemReward;
    GameManager::AddGem(gems, "treasure");
    mGemRewardCount += gems;
    if (mHost && mHost->player()) CurrencyTips::Show(gems, mHost->player()->spinePoint(), true);
    TaskManager::Instance().HitTreasure();
    ExcuteUrgentTask(UrgentTaskType::treasure);
}

void GameScene::OnHangTimeExit() {
    // Without a rocket this jump had no sequence, and there is nothing to put back.
    if (!mLastRocket) return;
    std::exchange(mLastRocket, nullptr)->node().Destroy();
    // While there is a boss the rider's own weapon stays hidden.
    mHost->player()->setWeaponVisiable(!mBoss);
    mHost->player()->mainAnimator().CrossFade("drive", kChangeSeconds);
    // Does nothing if a touch has already ended bullet time; if the player did not fire, this is
    // where the treasure leaves.
    ExitBulletTime();
}

void GameScene::ExitBulletTime() {
    // The flag is read and cleared in one step, so the second of two calls returns here and cannot
    // reset the clock or the displays again.
    if (!std::exchange(mIsBulletTiming, false)) return;
    if (mLastTreasure) {
        // It may still be dropping in.
        mLastTreasure->onEnterCompleted.Clear();
        std::exchange(mLastTreasure, nullptr)->Leave();
    }
    if (std::exchange(mIsAiming, false)) {
        mGunsight->Hide();
        SetVignettingEnabled(false, kChangeSeconds);
        ShowRiderSigns(true);
        ccFullScreenEvent_UIEvent->onPointerDown.Remove(this, &GameScene::OnScreenTouchInHangTime);
    }
    mHost->player()->ikTarget = nullptr;
    SetCameraBulletTime(false);
    GameManager::SetTimeScale(1, kChangeSeconds);
    ShowRaceDisplays();
}

void GameScene::OnGetRocket(Collider& pickUp) {
    // The rider has one pair of hands, so a second pick-up stays on the road.
    if (!mBoss || mLastBossRocket || mWreck) return;
    SampleSound2D::PlayEffect(kPickUpSound);
    Player& rider = *mHost->player();
    Node& rocket = pickUp.node().DirectChild("weaponRocket");
    // The pick-up's tweens are removed at once so that they don't go on moving the rocket in the
    // rider's hands.
    for (AutoTween* spin : rocket.AllBelow<AutoTween>()) spin->DestroyNow();
    // The rocket is a child of the pick-up, so it must move to the rider before the pick-up is
    // destroyed, or it would go with it.
    rocket.setParent(&rider.rockectMountPoint(), {});
    mLastBossRocket = rocket;
    pickUp.node().Destroy();
    GameManager::PlayEffect("Explode", &rocket).DestroyAfter(kPickUpFlashSeconds);
    Shoulder(rider);
    rider.ikTarget = mBoss->attackTarget();
    CallAfter(kBossAimSeconds, &GameScene::OnShootBoss);
}

void GameScene::OnShootBoss() {
    // An earlier rocket may have finished the boss meanwhile.
    if (!mBoss) return OnShootBossOver();
    ShakeCamera(TapticImpactType::Heavy);
    mBoss->BeAttacked(mLastBossRocket->Descendant("warhead"), *mHost);
    mHost->player()->mainAnimator().CrossFade("rocket_attack", kChangeSeconds);
    CallAfter(kBossRecoilSeconds, &GameScene::OnShootBossOver);
}

void GameScene::OnShootBossOver() {
    DropBossRocket();
    // The rocket is dropped even without a host; just the rider's pose needs one.
    if (!mHost) return;
    mHost->player()->mainAnimator().CrossFade("drive", kBossLowerSeconds);
    mHost->player()->ikTarget = nullptr;
}

// Cancelling both calls before the rocket goes matters: OnShootBoss uses mLastBossRocket without a
// check. It may be called with no rocket held.
void GameScene::DropBossRocket() {
    CancelCall(&GameScene::OnShootBoss);
    CancelCall(&GameScene::OnShootBossOver);
    if (mLastBossRocket) std::exchange(mLastBossRocket, nullptr)->Destroy();
}

}  // namespace rumble
