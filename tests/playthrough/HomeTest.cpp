#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/TaskManager.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "framework/platform/VeskApplication.h"
#include "framework/scene/LoadingScene.h"
#include "framework/sound/SampleSound2D.h"
#include "framework/ui/CustomButton.h"
#include "playtest/Autopilot.h"
#include "playtest/ScriptedBridge.h"
#include "playtest/StagedAssets.h"
#include "race/rider/MotorcycleHost.h"
#include "support/LoopbackServer.h"
#include "support/PlaythroughTest.h"

#include <nlohmann/json.hpp>

namespace rumble {
namespace {

using namespace std::chrono_literals;
using enum RaceOutcome::State;

/// Enough cleared levels for every button, and a level that offers no trial.
constexpr int kVeteran = 8;

/// The home page and all that opens from it. Races run on short empty roads, so that balancing breaks nothing here.
class HomeTest : public PlaythroughTest {
protected:
    HomeTest() {
        mOptions.assets = mAssets.path();
        // Off the device, a coin toss decides whether there is an advert.
        mOptions.channel = "android_huawei";
        mAssets.PutLevel("Levels/clear", {MapElementAt("Terminal/finish", 0, 120)});
        mAssets.PutLevel("Levels/blocked",
                         {MapElementAt("Vehicle/bus", 0, 150), MapElementAt("Terminal/finish", 0, 400)});
    }

    void Stage(const std::string& level, std::string_view road, std::string_view recommend = "empty") {
        mAssets.PutRow("LevelTemplate", fmt::format("{},normal,{},0,,,,Levels/{},,", level, recommend, road));
    }

    /// Launches, and dismisses the tasks that greet the player.
    void ComeHome(int clearedLevels = kVeteran) {
        if (!mGame) mOptions.values["gamePlayTimes"] = clearedLevels;
        Launch();
        Tap("TaskPanel/close");
    }

    void ServeParameters(const Json& parameters) {
        mServer.emplace().Serve("/RemoteConfiguration/com.veskgame.rumbleway.config", {parameters.dump()});
        mOptions.server = mServer->address();
    }

    RaceOutcome::State Ride() { return Race(game(), 60, RidingStyle::still).state; }

    /// Taps a button at the end of a race, first dismissing the daily tasks if they come before it.
    void Answer(std::string_view button) {
        game().WaitFor([&] { return game().IsVisible(button) || game().IsVisible("TaskPanel"); }, 15);
        if (game().IsVisible("TaskPanel")) CloseTasks();
        Tap(button);
    }

    void CloseTasks() {
        game().Wait(1);
        Tap(TaskManager::Instance().allTaskGetted() ? "TaskPanel/nothanks" : "TaskPanel/close");
    }

    /// A second finger's tap, which lands before the loading screen can take it.
    void TapAgain(std::string_view button) { game().Find(button).Get<CustomButton>().onClick(); }

    void WinLevel() {
        ASSERT_EQ(Ride(), won);
        Answer("GameSceneResultPanel/nothanks");
        AwaitScene();
    }

    void WinChallengeLevel() {
        ASSERT_EQ(Ride(), won);
        Answer("GameSceneChallengeResultPanel/confirm");
        TapAgain("GameSceneChallengeResultPanel/confirm");
        AwaitScene();
    }

    void Notify(AntiAddictionPolicy policy, AntiAddictionLimitType limit) {
        Send("callback_antiAddictionNotified", fmt::format("0#%#{}#%#{}", int(policy), int(limit)));
    }

    void Send(std::string message, std::string payload) {
        ScriptedBridge::Message(std::move(message), std::move(payload));
        game().Wait(0.1);
    }

    bool Called(std::string_view method) {
        return std::ranges::count(game().bridge().TakeCalls(), method, &NativeBridge::Call::method) > 0;
    }

    MotorcycleHost& host() { return *game().Find("GameScene").Get<GameScene>().host(); }

private:
    StagedAssets mAssets;
    std::optional<LoopbackServer> mServer;
};

TEST_F(HomeTest, ANewPlayerEarnsOneFeatureWithEachOfTheFirstEightLevels) {
    for (int level = 1; level <= 9; ++level) {
        Stage(fmt::format("coast_{:02}", level), "clear", level == 4 ? "weapon" : level == 8 ? "motor" : "empty");
    }
    const std::vector<std::string> features{"GameAttributePanel", "signinBtn",   "taskBtn",   "weaponBtn",
                                            "motorBtn",           "exchangeBtn", "shieldBtn", "challengeBtn"};
    mOptions.values["coin"] = 1000;
    Launch();
    for (int cleared = 0; cleared <= kVeteran; ++cleared) {
        SCOPED_TRACE(cleared);
        if (cleared == 3) Tap("TrialPanel/trial");
        if (cleared == 7) Tap("TrialPanel/close");
        game().Wait(1);
        for (int i = 0; i < std::ssize(features); ++i) EXPECT_EQ(game().IsVisible(features[i]), i < cleared) << i;
        EXPECT_EQ(game().IsVisible("drag2Play"), cleared == 0);
        EXPECT_EQ(game().IsVisible("GameAttributePanel/finger/hand"), cleared == 1);
        if (cleared == 1) Tap("GameAttributePanel/weapon");
        if (cleared == kVeteran) break;

        ASSERT_EQ(Ride(), won);
        Answer("GameSceneResultPanel/nothanks");
        if (cleared == 3) Tap("TrialPanel/close");
        AwaitScene();
    }
    EXPECT_TRUE(game().IsVisible("challengeBtn/finger/hand"));
    Tap("challengeBtn");
    Tap("ChallengePanel/close");
    EXPECT_FALSE(game().IsVisible("challengeBtn/finger/hand"));
}

TEST_F(HomeTest, TasksArePaidOnceEvenWhileTheClockStandsForARevive) {
    Stage("coast_09", "blocked");
    ComeHome();
    for (const int task : {0, 1}) TaskManager::Instance().taskNodes()[task].CompleteImmediate();
    const int gems = GameManager::gem() + 20 + 25 + 30;
    ASSERT_EQ(Ride(), wrecked);
    game().Until("TaskPanel");
    ASSERT_TRUE(game().WaitFor([] { return Clock::scale() == 0; }, 10));
    Tap("TaskPanel/complete");
    game().Wait(1);
    EXPECT_EQ(GameManager::gem(), gems);
    Tap("TaskPanel/nothanks");
    game().Until("GameSceneContinuePanel");

    Launch();
    Tap("TaskPanel/nothanks");
    EXPECT_EQ(GameManager::gem(), gems);
}

TEST_F(HomeTest, TasksAreCompletedByRacingOrAdvertAndRenewedAtMidnight) {
    for (const char* level : {"coast_03", "coast_04", "coast_05"}) Stage(level, "clear");
    mOptions.date = Calendar::Parse("2027-01-05T23:00:00");
    ComeHome(2);
    const int gems = GameManager::gem();
    for (int race = 0; race < 3; ++race) WinLevel();
    EXPECT_EQ(GameManager::gem(), gems + 20);

    Tap("taskBtn");
    for (int task = 0; task < 2; ++task) Tap("TaskPanel/complete");
    game().Until("TaskPanel/countdown");
    game().Wait(1);
    EXPECT_EQ(GameManager::gem(), gems + 20 + 25 + 30);
    EXPECT_FALSE(game().IsVisible("TaskPanel/close"));
    EXPECT_TRUE(game().TextOf("TaskPanel/countdown").starts_with("New tasks in 00:5"));

    game().SkipTime(1h);
    game().Until("TaskPanel/close", 2);
    EXPECT_EQ(TaskManager::Instance().taskNodes()[0].templateRow()->key, "1004");
}

TEST_F(HomeTest, TenDaysOfSigninPayEachGiftOnceAndKeepAShield) {
    ComeHome();
    const int gems = GameManager::gem();
    Tap("shieldBtn");
    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE(day);
        game().Until("signinBtn/HomeDotHint", 2);
        Tap("signinBtn");
        Tap(day == 1 ? "SigninPanel/getfree" : "SigninPanel/get");
        Tap("signinBtn");
        game().Until(day < 10 ? "SigninPanel/remainingTimeCount" : "SigninPanel/completed");
        EXPECT_FALSE(game().IsVisible("SigninPanel/get"));
        Tap("SigninPanel/close");
        EXPECT_FALSE(game().IsVisible("signinBtn/HomeDotHint"));
        game().SkipTime(24h);
    }
    game().Wait(2);
    EXPECT_FALSE(game().IsVisible("signinBtn/HomeDotHint"));
    EXPECT_EQ(GameManager::coin(), 3 * 200 + 400 + 600 + 1000);
    EXPECT_EQ(GameManager::gem(), gems + 40 + 120);
    EXPECT_EQ(ShopManager::Instance().selectedWeapon().key(), "shotgun");
    EXPECT_EQ(ShopManager::Instance().selectedMotorcycle().key(), "sportbike");
    EXPECT_TRUE(host().hasShield());
    EXPECT_FALSE(game().IsVisible("shieldBtn"));
}

TEST_F(HomeTest, AChallengeRunSurvivesARestartAndAWreckAndWinsItsMotorcycle) {
    for (int level = 1; level <= 9; ++level)
        Stage(fmt::format("challenge_{:02}", level), level == 3 ? "blocked" : "clear");
    mOptions.values["flag"] = 6;
    ComeHome();
    Tap("challengeBtn");
    Tap("ChallengePanel/challenge");
    TapAgain("ChallengePanel/challenge");
    AwaitScene();
    EXPECT_EQ(GameManager::flag(), 3);
    WinChallengeLevel();
    Tap("setting");
    AwaitScene();
    EXPECT_EQ(GameScene::sceneMode(), SceneMode::normal);

    ComeHome();
    Tap("challengeBtn");
    Tap("ChallengePanel/continue");
    AwaitScene();
    EXPECT_EQ(ChallengeManager::instance().levelIndex(), 1);
    WinChallengeLevel();
    ASSERT_EQ(Ride(), wrecked);
    Answer("GameSceneChallengeContinuePanel/continue");
    game().Until("DragToControlPanel");
    EXPECT_EQ(ChallengeManager::instance().remainingTimes(), 2);
    for (int level = 3; level <= 9; ++level) WinChallengeLevel();

    const int gems = GameManager::gem();
    Tap("ChallengePanel/getRewards");
    game().Until("ChallengePanel/rewardIcon");
    game().Until("challengeBtn", 3);
    EXPECT_EQ(GameManager::gem(), gems + 250);
    EXPECT_EQ(ShopManager::Instance().selectedMotorcycle().key(), "neonbike");
}

TEST_F(HomeTest, ARunGivenUpIsPaidInPartAndOnlyOnce) {
    Stage("challenge_01", "clear");
    Stage("challenge_02", "blocked");
    mOptions.values["flag"] = 3;
    ComeHome();
    Tap("challengeBtn");
    Tap("ChallengePanel/challenge");
    AwaitScene();
    WinChallengeLevel();
    ASSERT_EQ(Ride(), wrecked);
    Answer("GameSceneChallengeContinuePanel/nothanks");
    AwaitScene();

    const int gems = GameManager::gem();
    Tap("ChallengePanel/getRewards");
    // Quits before the panel has reset its look.
    ComeHome();
    EXPECT_EQ(GameManager::gem(), gems + 10);
    Tap("challengeBtn");
    Tap("ChallengePanel/challenge");
    EXPECT_EQ(game().TextOf("tips/Text"), GameManager::GetText("@26034"));
    EXPECT_FALSE(LoadingScene::Loading());
}

TEST_F(HomeTest, TheExchangeTradesAtEachPriceAndNotJustUnderIt) {
    ComeHome();
    const int gems = GameManager::gem();
    Tap("exchangeBtn");
    for (const auto& [button, price] : {std::pair{"coinExchange", 2}, {"gemExchange", 3}, {"weaponExchange", 15}}) {
        for (const int flags : {price - 1, price}) {
            GameManager::setFlag(flags);
            game().Wait(1);
            const Area area = Canvas::ScreenArea(game().Find(button));
            game().Press((area.min + area.max) / 2.0f / Vec2(mOptions.size));
            game().Release();
            EXPECT_EQ(GameManager::flag(), flags % price) << button;
        }
    }
    EXPECT_EQ(GameManager::coin(), 300);
    EXPECT_EQ(GameManager::gem(), gems + 60);
    EXPECT_EQ(ShopManager::Instance().selectedWeapon().key(), "mallet");
    EXPECT_TRUE(game().IsVisible("weaponGetted"));
    EXPECT_FALSE(game().IsVisible("weaponExchange"));
}

TEST_F(HomeTest, AGiftCodePaysOnceOnADeviceAndNeverFromABrokenList) {
    const auto enter = [&](std::string_view code) {
        Tap("setting");
        Tap("SettingPanel/redeem");
        Tap("RedeemBox/InputField");
        game().Type(code);
        Tap("RedeemBox/confirm");
    };
    Json parameters =
        Json::parse(R"({"redeem": true, "redeemInfo": [{"code": "Vroom", "type": "gem", "count": 1500}]})");
    ServeParameters(parameters);
    ComeHome();
    const int gems = GameManager::gem();
    enter("vROOM");
    EXPECT_EQ(game().TextOf("RewardBox/count"), "1500");
    Tap("RewardBox/get");

    ComeHome();
    enter("vroom");
    EXPECT_EQ(game().TextOf("tips/Text"), GameManager::GetText("@3015"));

    parameters["redeemInfo"] =
        Json::parse(R"([{"code": "a", "type": "gem", "count": 1}, {"code": "b", "type": "gem", "count": 1.5}])");
    ServeParameters(parameters);
    ComeHome();
    enter("a");
    EXPECT_EQ(game().TextOf("tips/Text"), GameManager::GetText("@3016"));
    EXPECT_EQ(GameManager::gem(), gems + 1500);
}

TEST_F(HomeTest, ExactlyNineTapsOnTheVersionOpenTheTestPanel) {
    const auto opensAfter = [&](int taps) {
        Tap("setting");
        for (int tap = 0; tap < taps; ++tap) Tap("SettingPanel/version");
        game().Wait(2.5);
        if (game().IsVisible("CheatingBox")) return true;
        Tap("SettingPanel/close");
        return false;
    };
    ServeParameters({{"cheating", true}});
    ComeHome();
    EXPECT_FALSE(opensAfter(8));
    EXPECT_FALSE(opensAfter(10));
    ASSERT_TRUE(opensAfter(9));
    Tap("addcoin1000");
    Tap("nextLevel");
    Tap("CheatingBox/close");
    AwaitScene();
    EXPECT_EQ(GameManager::coin(), 1000);
    EXPECT_EQ(ThemeManager::Instance().playTimes(), kVeteran + 1);
}

TEST_F(HomeTest, ALikeLeadsToTheStoreAndThenToTheResult) {
    Stage("coast_09", "clear");
    ServeParameters({{"ratingsGuide", true}});
    mOptions.channel = "android_googleplay";
    ComeHome();
    ASSERT_EQ(Ride(), won);
    Tap("RatePanel/like");
    EXPECT_EQ(GameManager::RateInGameTimes(), 2);
    game().Until("GameSceneResultPanel");
}

TEST_F(HomeTest, OneVerificationPaysOnceHoweverOftenItWasAskedFor) {
    ComeHome();
    const int gems = GameManager::gem();
    EXPECT_FALSE(game().IsVisible("realNameBtn"));
    Send("callback_realNameVerifiedInfoGetted", "0#%#0");
    Tap("realNameBtn");
    Tap("RealNameDialog/verify");
    Send("callback_realNameVerified", "-7");
    for (int tap = 0; tap < 2; ++tap) Tap("RealNameDialog/verify");
    for (int answer = 0; answer < 2; ++answer) Send("callback_realNameVerified", "2");
    EXPECT_EQ(GameManager::gem(), gems + GameManager::config().authenticationGem);
    EXPECT_FALSE(game().IsVisible("RealNameDialog"));
    EXPECT_FALSE(game().IsVisible("realNameBtn"));
}

TEST_F(HomeTest, ALimitOnPlayingTimeIsAnnouncedAndCannotBeClosed) {
    using enum AntiAddictionLimitType;
    ComeHome();
    Send("callback_realNameVerifiedInfoGetted", "0#%#0");
    for (const auto limit : {None, PreReminder}) Notify(AntiAddictionPolicy::UserGuest, limit);
    EXPECT_FALSE(game().IsVisible("RealNameDialog"));

    for (const auto& [limit, key] : {std::pair{TimeUsed, "@22011"},
                                     {InLimitDuration, "@22009"},
                                     {GuestRecreate, "@22012"},
                                     {GuestExperenceTimeUsed, "@22013"}}) {
        Notify(AntiAddictionPolicy::UserGuest, limit);
        EXPECT_EQ(game().TextOf("RealNameDialog/tips"), GameManager::GetText(key) + GameManager::GetText("@22014"));
        EXPECT_TRUE(game().CanTap("RealNameDialog/verify"));
        EXPECT_FALSE(game().IsVisible("RealNameDialog/close"));
    }
    Notify(AntiAddictionPolicy::NotAdult, TimeUsed);
    RaceMode::Reload();
    AwaitScene();
    EXPECT_EQ(game().TextOf("RealNameDialog/tips"), GameManager::GetText("@22011"));
    Tap("RealNameDialog/quitApp");
    EXPECT_TRUE(Called("QuitApp"));
}

TEST_F(HomeTest, EachChannelHasItsOwnRowsAndButton) {
    for (const std::string channel : {"android_googleplay", "android_oppo"}) {
        const bool isOppo = channel == "android_oppo";
        mOptions.channel = channel;
        ComeHome();
        EXPECT_EQ(game().IsVisible("oppoEnter"), isOppo);
        if (isOppo) Tap("oppoEnter");
        EXPECT_EQ(Called("JumpLeisureSubject"), isOppo);
        Tap("setting");
        game().Wait(1);
        EXPECT_EQ(game().IsVisible("SettingPanel/privacy"), isOppo);
        EXPECT_FALSE(game().IsVisible("SettingPanel/redeem"));
        EXPECT_EQ(game().Find("SettingPanel/frame").Get<Rect>().height(), isOppo ? 800 : 700);
    }
}

TEST_F(HomeTest, SwitchesAndSensitivityTakeEffectAndSurviveARestart) {
    ComeHome();
    Tap("setting");
    for (const std::string row : {"soundNode", "musicNode", "vibrationNode"}) Tap(row + "/switchBg");
    const Area knob = Canvas::ScreenArea(game().Find("sensitivityDot"));
    const Vec2 from = (knob.min + knob.max) / 2.0f / Vec2(mOptions.size);
    Drag(from, {0.99f, from.y});
    for (int visit = 0; visit < 2; ++visit, ComeHome()) {
        EXPECT_TRUE(SampleSound2D::IsSoundEffectMute());
        EXPECT_TRUE(SampleSound2D::IsBackgroundMute());
        EXPECT_FALSE(VeskApplication::Instance().IsTapticImpactOpened());
        EXPECT_FLOAT_EQ(host().mcf_horizontal_sensitivity, GameManager::config().Sensitivity_max);
    }
}

TEST_F(HomeTest, EveryPanelsTextsFitInEveryLanguage) {
    using enum Language;
    mOptions.channel = "android_oppo";
    mOptions.values["gamePlayTimes"] = kVeteran;
    for (const Language language :
         {English, ChineseSimplified, ChineseTraditional, French, German, Japanese, Korean, Portuguese, Russian}) {
        mOptions.language = language;
        Launch();
        Send("callback_realNameVerifiedInfoGetted", "0#%#0");
        for (const char* button : {"TaskPanel/close", "signinBtn", "SigninPanel/close", "exchangeBtn",
                                   "ActivityExchangePanel/close", "challengeBtn", "ChallengePanel/close", "setting",
                                   "SettingPanel/close", "realNameBtn", "RealNameDialog/close"}) {
            game().Wait(0.6);
            ExpectTextsToFit();
            Tap(button);
        }
    }
}

}  // namespace
}  // namespace rumble
