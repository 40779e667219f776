/*
 * Turns what happens on the road into score, feedback and task progress. Blows, kills, collisions,
 * jumps and pick-ups arrive as event handlers, which shake the camera, play sounds and pass urgent
 * task types to ExcuteUrgentTask. Damage that brings the host down goes to TriggerFailed, which
 * may refuse it, so code after that call looks at mWreck again. The revenge target in
 * mLastRevengedMotorcycle is set by SwearRevenge and settled in OnAIKilled.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/progress/TaskManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/particles/ParticleSystem.h"
#include "framework/platform/VeskApplication.h"
#include "framework/sound/SampleSound2D.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "race_ui/displays/AttackCooldownTips.h"
#include "race_ui/displays/CurrencyTips.h"
#include "race_ui/displays/GameSceneLevelInfo.h"
#include "race_ui/displays/UrgentTaskPanel.h"

namespace rumble {
namespace {

constexpr float kSlowMotionScale = 0.15f;
constexpr float kKillRecoverySeconds = 1;
constexpr float kFirstBlowHoldSeconds = 2;
constexpr float kFirstBlowRecoverySeconds = 0.3f;
constexpr float kHardStrike = 100;

constexpr std::string_view kRamSound = "1004";
constexpr std::string_view kVehicleSound = "1005";
constexpr std::string_view kWalkerSound = "1007";
constexpr std::string_view kBoostSound = "1027";

// Drops the clock to 0.15 at once and asks for the way back to 1. A kill uses a hold of 0 and a
// recovery of 1 second; the first blow holds for 2 seconds and recovers in 0.3.
void SlowMotion(float holdSeconds, float recoverySeconds) {
    GameManager::SetTimeScale(1, recoverySeconds, holdSeconds);
    Clock::setScale(kSlowMotionScale);
}

}  // namespace

// The sender is the rival that was hit, not the one who struck. A combo of 0 gives the heavy
// shake, and 1 or more the medium one.
void GameScene::OnAIBeAttacked(Motorcycle& sender, Motorcycle*, int combo) {
    sender.HP <= 0 ? OnAIKilled(sender) : sender.ShowEmoji(false);
    ShakeCamera(combo >= 1 ? TapticImpactType::Medium : TapticImpactType::Heavy);
    mLevelInfo->ShowAttackAI(sender);
}

void GameScene::OnAIKilled(Motorcycle& victim) {
    // Incremented before use, so the third kill shows 3. The count goes on across revives and
    // feeds the rewards and reports.
    ShowCombKill(++mDefeatPlayerCount);
    TaskManager::Instance().BeatPlayer();
    ExcuteUrgentTask(UrgentTaskType::beat);
    // A boss can fell a rival while the player lies wrecked, and then the clock is not this kill's to change.
    if (mHost && !mWreck) {
        CurrencyTips::Show(GameManager::GetDefeatPlayerRewards(1), mHost->player()->spinePoint(), false);
        // During a pause the slow motion is left out, because it would change the clock's scale
        // under the pause. The currency tip is still shown.
        if (!mGamePause) SlowMotion(0, kKillRecoverySeconds);
    }
    // Compares addresses, so beating a different rival leaves the revenge open.
    if (&victim != mLastRevengedMotorcycle.get()) return;
    mLastRevengedMotorcycle = nullptr;
    GameManager::setNeedRevenge(false);
    ShowRevengeBanner();
    GameManager::Track("gt_revenge");
}

// Here the sender is the host, and the aggressor can be null. In a boss race the aggressor shows
// no emoji and no revenge is sworn.
void GameScene::OnHostBeAttacked(Motorcycle& sender, Motorcycle* aggressor, int) {
    const bool againstBoss = mCurrentLevel->type == LevelType::boss;
    if (sender.HP <= 0) {
        TriggerFailed(againstBoss ? "BOSS" : "AI");
        // After a finish TriggerFailed does nothing and mWreck stays empty, so a late blow starts
        // no revenge. While the host already lies wrecked this still passes, and the mark moves to
        // the latest aggressor.
        if (mWreck && !againstBoss && !inChallenge()) SwearRevenge(aggressor);
    } else if (aggressor && !againstBoss) {
        aggressor->ShowEmoji(true);
    }
    ShakeCamera(TapticImpactType::Heavy);
}

// Moves the mark from the former target to the new one, so that one rival at most carries it. A
// null aggressor still sets the need for revenge but leaves nobody marked.
void GameScene::SwearRevenge(Motorcycle* aggressor) {
    GameManager::setNeedRevenge(true);
    if (aggressor == mLastRevengedMotorcycle.get()) return;
    if (mLastRevengedMotorcycle) mLastRevengedMotorcycle->UnmarkRevenged();
    if (aggressor) aggressor->MarkRevenged();
    mLastRevengedMotorcycle = aggressor;
}

void GameScene::OnHostTriggerAttack() {
    // Unsubscribes itself, so the tips and the slow motion belong to the first attack after
    // subscribing.
    mHost->onTriggerAttack.Remove(this, &GameScene::OnHostTriggerAttack);
    HideLevelTips();
    // A new player gets to see what a blow is.
    if (ThemeManager::Instance().playTimes() == 0 && !mGamePause)
        SlowMotion(kFirstBlowHoldSeconds, kFirstBlowRecoverySeconds);
}

void GameScene::OnGunAttackOver(float cooldown) {
    if (!mAttackCooldownTips) mAttackCooldownTips = AttackCooldownTips::Create();
    mAttackCooldownTips->Show(cooldown, *mHost);
}

void GameScene::OnHostStrikeAI(float strength) {
    // A strength of exactly 100 still counts as light; the medium shake starts above it.
    ShakeCamera(strength > kHardStrike ? TapticImpactType::Medium : TapticImpactType::Light);
    SampleSound2D::PlayEffect(kRamSound);
}

void GameScene::OnHitObstacle() {
    ShakeCamera(TapticImpactType::Light);
    ExcuteUrgentTask(UrgentTaskType::hitObstacle);
}

void GameScene::OnHostStartJump() { ExcuteUrgentTask(UrgentTaskType::jump); }

void GameScene::OnGemHostGetted() {
    ++mGemRewardCount;
    ExcuteUrgentTask(UrgentTaskType::gem);
}

// Stopping has to work without an earlier start, since TriggerFailed calls it on every wreck;
// hence the null check. The effect is created on the first boost and replayed on later ones.
void GameScene::OnHostAccelerate(bool start) {
    if (!start) {
        if (mAccEffect) mAccEffect->Stop();
        return SampleSound2D::StopEffect(kBoostSound);
    }
    VeskApplication::Instance().TapticImpact(TapticImpactType::Medium);
    if (!mAccEffect) mAccEffect = GameManager::PlayITOEffect("suduxian", ccMainCamera.get()).Get<ParticleSystem>();
    mAccEffect->Play();
    TaskManager::Instance().Accelerate();
    ExcuteUrgentTask(UrgentTaskType::accelerate);
    SampleSound2D::PlayEffect(kBoostSound);
}

void GameScene::OnWalkerBeStriked(MapElementWalker&, Collider& other) { Crash(other.node(), "walker", kWalkerSound); }

void GameScene::OnVehicleBeStriked(MapElementVehicle&, const Contact& contact) {
    Crash(contact.node, "car", kVehicleSound);
}

// Shared by walkers and vehicles, for rivals as well as the host. Fever ignores the hit, a shield
// is spent in place of the life, and otherwise the motorcycle dies. A rival's crash ends there,
// while the host also gets the shake and the sound, even when unharmed.
void GameScene::Crash(Node& striker, std::string_view deathType, std::string_view soundKey) {
    // The part that was hit may sit deeper in the motorcycle's node tree, so the search goes
    // upwards; strikers that belong to no motorcycle are ignored.
    auto* motorcycle = striker.FindAbove<Motorcycle>();
    if (!motorcycle) return;
    if (!motorcycle->isFever()) motorcycle->hasShield() ? motorcycle->ExpendShield() : motorcycle->Death(0);
    if (motorcycle != mHost.get()) return;
    if (motorcycle->HP <= 0) TriggerFailed(deathType);
    ShakeCamera(TapticImpactType::Heavy);
    SampleSound2D::PlayEffect(soundKey);
}

// Races without an urgent task panel drop the event here, so callers need no check of their own.
void GameScene::ExcuteUrgentTask(UrgentTaskType type) {
    if (mUrgentTaskPanel) mUrgentTaskPanel->Excute(type);
}

}  // namespace rumble
