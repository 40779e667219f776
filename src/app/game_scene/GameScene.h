#pragma once

#include "data/game/Tracking.h"
#include "data/tables/levels/LevelTemplate.h"
#include "engine/scene/Child.h"
#include "framework/platform/PlatformTypes.h"
#include "framework/scene/SceneBase.h"
#include "race/SceneMode.h"

namespace rumble {

class AttackCooldownTips;
class Boss;
class Collider;
class CustomButton;
class FollowCamera;
class GameAttributePanel;
class GameSceneBloodGroove;
class GameSceneGunsight;
class GameSceneLevelInfo;
class GameWorldMap;
class Group;
class Image;
class MapElementJumpingPlatform;
class MapElementVehicle;
class MapElementWalker;
class Motorcycle;
class MotorcycleHost;
class ParticleSystem;
class Rocket;
class ShopData;
class ShopDataMotorcycle;
class ShopDataWeapon;
class Text;
class Theme;
class Treasure;
class UIEvent;
class UrgentTaskPanel;
class Vignette;
struct Contact;
struct PointerEvent;
enum class UrgentTaskType;

/// The scene of the home page and the race, which is loaded again after every race. It knows everyone,
/// and turns what they report into the race's consequences. Each group below has its own source file.
class GameScene final : public SceneBase {
public:
    static SceneMode sceneMode() { return RaceMode::current(); }
    static void Enter(SceneMode mode) { RaceMode::Enter(mode); }

    Page page() const override { return Page::GameScene; }

    // For those who watch a race.

    /// Null while the player is wrecked, or has still to answer a trial offer.
    MotorcycleHost* host() const { return mHost.get(); }
    GameWorldMap& map() const;
    Boss* boss() const { return mBoss.get(); }
    /// The chest that a tap would shoot at now, or null.
    Treasure* treasureInSight() const { return mIsAiming ? mLastTreasure.get() : nullptr; }
    bool isPlaying() const { return mIsGamePlaying; }
    /// How the race ended, or how it stands; after a revive it stands again.
    RaceReport report() const;
    bool won() const { return mFinish.has_value(); }
    bool wrecked() const { return mWreck.has_value(); }

private:
    /// How the player stood at the finish or at a fatal hit; what happens afterwards changes nothing.
    struct Standing {
        int rank = 0;
        float healthShare = 0;
        int metresDriven = 0;
    };

    static bool inChallenge() { return sceneMode() == SceneMode::challenge; }

    // Set-up.
    void OnCreate() override;
    void Subscribe();
    void BuildLevel();
    void MarkRevengeTarget();
    void CreateDisplays();
    void InitChallengeMode();
    void CreateBoss();
    /// Puts the player on the road at that x and z, with the selected items or the one on trial.
    MotorcycleHost& CreateHost(const Vec3& pos = kZero);
    void ListenToHost(MotorcycleHost& host);

    // The home page.
    Node& HomeNode(std::string_view name) const;
    void InitNormalMode();
    void RegistHomePageButtonEvent();
    void OpenFeatures(int playTimes);
    void OnRealNameVerifiedStateChanged();
    void ShowHints();
    void Greet(int playTimes);
    /// Clears the screen for a popup, and returns what its closing should call.
    Callback HideBottomUI(bool hideTokenBox);
    void ShowBottomUI();
    void OnClickSignin();
    void OnClickTask();
    void OnClickExchange();
    void OnClickChallenge();
    void ShowChallengePanel();
    void ShowSetting();
    void HideSetting();
    void HideHomePage();
    void OnClickSetting();
    static void ShowBtn(Node& button, bool show, float delay = 0);

    // Equipment, before the race.
    void TriggerTrialPanel();
    void CreateUpgradePanel();
    void RefreshUpgradePanel();
    void OnLevelUpgrade(ShopDataWeapon* weapon, ShopDataMotorcycle* motorcycle);
    void Arm(const ShopDataWeapon& weapon);
    void OnRecommendWeapon(ShopDataWeapon& weapon);
    void OnRecommendMotor(ShopDataMotorcycle& motor);
    void OnClickShield();
    void RebuildHost();
    /// The same with a flourish, for an item just won.
    void ResetHostPlayer();

    // Control.
    void OnFrame() override;
    void RegistScreenEvent();
    void UnregistScreenEvent();
    void OnScreenTouchBegin(const PointerEvent& event);
    void OnScreenDrag(const PointerEvent& event);
    void OnScreenTouchEnd(const PointerEvent& event);
    void PlayGame();
    void TrackStart() const;
    void OpenUrgentTask();
    void WaitForTouch();
    void Resume();
    void OnClickPause();
    void OnSensitivityChanged();

    // Displays.
    void ShowPause();
    void HidePause();
    void ShowRaceDisplays();
    void HideRaceDisplays();
    void ShowLevelTips();
    void HideLevelTips();
    void ShowCombKill(int comb);
    void ShowRevengeBanner();

    // The camera.
    void SetCameraNearView();
    void SetCameraFarView();
    void SetCameraBulletTime(bool enabled);
    void ShakeCamera(TapticImpactType kind);
    void SetVignettingEnabled(bool enabled, float duration);
    /// The riders' signs, which would lie over the chest while the player aims at it.
    void ShowRiderSigns(bool shown);

    // What happens in a race.
    void OnAIBeAttacked(Motorcycle& sender, Motorcycle* aggressor, int combo);
    void OnAIKilled(Motorcycle& victim);
    void OnHostBeAttacked(Motorcycle& sender, Motorcycle* aggressor, int combo);
    void SwearRevenge(Motorcycle* aggressor);
    void OnHostTriggerAttack();
    void OnGunAttackOver(float cooldown);
    void OnHostStrikeAI(float strength);
    void OnHitObstacle();
    void OnHostStartJump();
    void OnHostAccelerate(bool start);
    void OnGemHostGetted();
    void OnWalkerBeStriked(MapElementWalker& walker, Collider& other);
    void OnVehicleBeStriked(MapElementVehicle& vehicle, const Contact& contact);
    void Crash(Node& striker, std::string_view deathType, std::string_view soundKey);
    void ExcuteUrgentTask(UrgentTaskType type);

    // Rockets: at the treasure in bullet time, and at the boss.
    void OnHangTimeEnter(MapElementJumpingPlatform& platform);
    void OnTreasureInPlace();
    void OnScreenTouchInHangTime(const PointerEvent& event);
    void OnAttackTreasureCompleted(bool hitTheTarget);
    void OnHangTimeExit();
    void ExitBulletTime();
    void OnGetRocket(Collider& pickUp);
    void OnShootBoss();
    void OnShootBossOver();
    void DropBossRocket();

    // The end of a race.
    Standing StandingOfHost() const;
    void TriggerFailed(std::string_view deathType);
    void OnShowTaskPanelBeforeContinue();
    void OnShowContinuePanel();
    void OnShowChallengeContinuePanel();
    RaceReport ReportWith(std::string_view behavior) const;
    void Revive();
    void OnGameCompleted();
    void OnShowRateInGame();
    void OnShowTaskPanelBeforeResult();
    void TakeUrgentTaskRewards();
    /// In the frame that the result pays: the urgent task's reward, and the level counter moves on.
    void SettleRace();
    void OnShowGemResult();
    void OnShowResultPanel();
    void OfferTriedItem();
    void OnShowChallengeResult();

    Child<UIEvent> ccFullScreenEvent_UIEvent{this, "FullScreenEvent"};
    Child<Node> ccHomePage{this, "HomePage"};
    Child<Node> ccPopupLayer{this, "PopupLayer"};
    Child<Node> ccTopLayer{this, "TopLayer"};
    Child<CustomButton> ccsetting_CustomButton{this, "setting"};
    Child<CustomButton> ccpause_CustomButton{this, "pause"};
    Child<Image> cccombKill_Image{this, "combKill"};
    Child<Image> cccombKillCount_Image{this, "combKillCount"};
    Child<Image> ccgameTipsNode_Image{this, "gameTipsNode"};
    Child<Group> ccgameTipsNode_Group{this, "gameTipsNode"};
    Child<Text> ccgameTips_Text{this, "gameTips"};
    Child<FollowCamera> ccFollowCamera_FollowCamera{this, "FollowCamera"};
    Child<Node> ccShakeCamera{this, "ShakeCamera"};
    Child<Node> ccMainCamera{this, "MainCamera"};
    Child<Vignette> ccMainCamera_Vignette{this, "MainCamera"};
    Child<GameWorldMap> ccMapRoot_GameWorldMap{this, "MapRoot"};

    Row<LevelTemplate> mCurrentLevel;
    const Theme* mCurrentTheme = nullptr;
    Placement mNearView;
    Ref<MotorcycleHost> mHost;
    Ref<Boss> mBoss;
    /// The item that this race is ridden with on trial, or null.
    ShopData* mLastTrialShopData = nullptr;
    Ref<Motorcycle> mLastRevengedMotorcycle;

    Ref<GameAttributePanel> mGameAttributePanel;
    Ref<Node> mChallengeFingerHint;
    Ref<GameSceneLevelInfo> mLevelInfo;
    /// Bonus levels have none.
    Ref<GameSceneBloodGroove> mBloodGroove;
    Ref<GameSceneGunsight> mGunsight;
    Ref<AttackCooldownTips> mAttackCooldownTips;
    Ref<UrgentTaskPanel> mUrgentTaskPanel;
    Ref<ParticleSystem> mAccEffect;

    Ref<Rocket> mLastRocket;
    Ref<Treasure> mLastTreasure;
    Ref<Node> mLastBossRocket;
    bool mIsBulletTiming = false;
    bool mIsAiming = false;

    bool mIsGamePlaying = false;
    /// The race waits for a touch; `mContinue` if that follows a revive.
    bool mGamePause = false;
    bool mContinue = false;
    float mLastTouchScreenX = 0;
    float mHostStartPosZ = 0;
    double mPlayTimeRecord = 0;
    int mDefeatPlayerCount = 0;
    int mContinueTimes = 0;
    int mGemRewardCount = 0;

    std::optional<Standing> mFinish;
    std::optional<Standing> mWreck;
    std::string mDeathType;
    Ref<Node> mDeadHost;
};

}  // namespace rumble
