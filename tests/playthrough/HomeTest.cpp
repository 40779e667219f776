/*
 * Plays the home screen through scripted taps and checks the buttons, fingers, panels and balances
 * that follow. A test first sets its options, shortened levels or table rows, then starts the game
 * with `Launch` or `Arrive`, so that the game comes up with them. From there it taps nodes by
 * name, waits for the game to react and reads the outcome from `GameManager`, the task list or the
 * screen. Day changes are played by skipping the clock, and messages of the platform by the
 * scripted bridge.
 */
#include "data/progress/TaskManager.h"
#include "data/tables/rewards/SigninTemplate.h"
#include "engine/core/time/Clock.h"
#include "framework/platform/VeskApplication.h"
#include "playtest/ScriptedBridge.h"
#include "race/rider/MotorcycleHost.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class HomeTest : public PlayerTest {
protected:
    // Asks the manager anew at each call, so a test that calls it after midnight sees the tasks
    // listed then.
    static std::vector<TaskNode>& tasks() { return TaskManager::Instance().taskNodes(); }
};

TEST_F(HomeTest, ANewPlayerMeetsOneFeatureAfterEachLevel) {
    // The order is that of unlocking: an entry is expected once more levels are cleared than its
    // index. After three levels the first three show, and "weaponBtn" at index 3 does not.
    const std::string_view features[] = {"GameAttributePanel", "signinBtn",   "taskBtn",   "weaponBtn",
                                         "motorBtn",           "exchangeBtn", "shieldBtn", "challengeBtn"};
    for (int level : {1, 2, 3, 4, 6, 7, 8}) Shorten(fmt::format("coast_0{}", level));
    Launch();
    EXPECT_TRUE(game().IsVisible("drag2Play"));
    // Nine looks for eight races: the last pass checks the home screen after the eighth win and
    // leaves before another race.
    for (int cleared = 0; cleared <= 8; ++cleared) {
        SCOPED_TRACE(cleared);
        EXPECT_EQ(game().IsVisible("TaskPanel"), false);
        EXPECT_EQ(game().IsVisible("TrialPanel"), cleared == 3 || cleared == 7);
        DismissPopups();
        for (int index = 0; index < 8; ++index) EXPECT_EQ(game().IsVisible(features[index]), index < cleared) << index;
        // Comparing with the condition also checks that the finger is absent in the other passes,
        // including the one after it was followed.
        EXPECT_EQ(HasFinger("GameAttributePanel/weapon"), cleared == 1);
        EXPECT_EQ(HasFinger("challengeBtn"), cleared == 8);
        if (cleared == 1) ExpectFingerBeside("GameAttributePanel/weapon");
        if (cleared == 8) ExpectFingerBeside("challengeBtn");
        if (cleared == 1) Tap("GameAttributePanel/weapon");
        game().Wait(3);
        if (cleared == 8) break;
        // A race not won would put `cleared` out of step with the profile, so the test ends here.
        ASSERT_EQ(RaceToTheEnd().state, RaceOutcome::State::won);
    }
    Tap("challengeBtn");
    Tap("ChallengePanel/close");
    game().Wait(1);
    EXPECT_FALSE(game().IsVisible("finger/hand"));
    Launch();
    EXPECT_TRUE(game().IsVisible("TaskPanel")) << "each later run opens with the day's tasks";
}

TEST_F(HomeTest, ATaskIsPaidBeforeTheReviveAndNewOnesComeAtMidnight) {
    // Five cleared levels make coast_06 the next, so this is the level in which the rider who
    // holds still is wrecked.
    Shorten("coast_06", true);
    Arrive(5, {{"gem", 0}});
    TaskManager::Instance().Complete(tasks()[0].templateRow()->type, 99);
    ASSERT_EQ(Race(game(), 30, RidingStyle::still).state, RaceOutcome::State::wrecked);
    // The task panel is awaited and its payment checked first; the revive is looked for only once
    // that panel is closed.
    game().Until("TaskPanel");
    game().Wait(2);
    EXPECT_EQ(GameManager::gem(), tasks()[0].templateRow()->gemRewardCount);
    Tap("TaskPanel/close");
    game().Until("GameSceneContinuePanel");

    Launch();
    // One of three tasks was paid over the wreck, so two more claims complete the 75 gems.
    for (int left = 2; left > 0; --left, game().Wait(4)) Tap("TaskPanel/complete");
    EXPECT_EQ(GameManager::gem(), 20 + 25 + 30);
    EXPECT_TRUE(game().IsVisible("TaskPanel/countdown"));
    // The skip has to cross midnight: only then does the first task's key change and the countdown
    // give way to new tasks.
    game().SkipTime(14h);
    game().Wait(2);
    EXPECT_EQ(tasks()[0].templateRow()->key, "1004");
    EXPECT_FALSE(game().IsVisible("TaskPanel/countdown"));
}

TEST_F(HomeTest, TheCountdownToNewTasksRunsOverAWreckedRace) {
    Shorten("coast_06", true);
    Arrive(5, {{"gem", 0}});
    for (const TaskNode& task : tasks()) TaskManager::Instance().Complete(task.templateRow()->type, 99);
    ASSERT_EQ(Race(game(), 30, RidingStyle::still).state, RaceOutcome::State::wrecked);
    game().Until("TaskPanel");
    // The condition acts as well as looks: at each poll it claims a task if it can, until the
    // countdown shows or 15 seconds are over.
    ASSERT_TRUE(game().WaitFor(
        [&] {
            if (game().CanTap("TaskPanel/complete")) Tap("TaskPanel/complete");
            return game().IsVisible("TaskPanel/countdown");
        },
        15))
        << "the tasks done before the race are claimed over the wreck";
    // By then the wreck's slow motion has come to a stop.
    game().Wait(2);
    // This makes the comparison below mean something: a countdown on game time would now show the
    // same text after three seconds.
    ASSERT_EQ(Clock::scale(), 0);
    const std::string before = game().TextOf("TaskPanel/countdown");
    game().Wait(3);
    EXPECT_NE(game().TextOf("TaskPanel/countdown"), before) << "the race's game time stands still, the day's does not";
}

TEST_F(HomeTest, TenDaysOfSigningInGiveEachGiftOnce) {
    Arrive(5, {{"gem", 0}});
    // The skip also runs after the tenth pass, so the final look at the panel falls on the day
    // after the last gift.
    for (int day = 0; day < 10; ++day, game().SkipTime(24h)) {
        Tap("signinBtn");
        Tap(day == 0 ? "SigninPanel/getfree" : "SigninPanel/get");
        // Opened again on the same day, the panel must have no gift left to take.
        Tap("signinBtn");
        game().Wait(1);
        EXPECT_FALSE(game().IsVisible("SigninPanel/get")) << day;
        Tap("SigninPanel/close");
    }
    // Only the first day's 200 coins were taken through the multiplying button. With a multiple of
    // 3 the sum would be 600 + 2000 = 2600.
    EXPECT_EQ(GameManager::coin(), 200 * GameManager::signinGetfreeMultiple() + 400 + 600 + 1000);
    EXPECT_EQ(GameManager::gem(), 40 + 120);
    EXPECT_TRUE(weapon("pan").getted() && weapon("shotgun").getted() && motor("dirtbike").getted());
    EXPECT_EQ(scene().host()->attribute().key, "sportbike:1");
    Tap("signinBtn");
    EXPECT_TRUE(game().IsVisible("SigninPanel/completed"));
}

TEST_F(HomeTest, AHugeSigninGiftMultipliedFillsTheWallet) {
    // The gift is already the largest int, so any multiple above 1 exceeds the range. Both the
    // label and the wallet must stop at INT_MAX instead of wrapping round.
    mAssets.PutRow("SigninTemplate", "1,icon_coin,,,2147483647,0");
    Arrive(5, {{"coin", 0}});
    Tap("signinBtn");
    EXPECT_EQ(game().TextOf("SigninPanel/getfreeCount"), GameManager::KM(INT_MAX));
    Tap("SigninPanel/getfree");
    game().Wait(1);
    EXPECT_EQ(GameManager::coin(), INT_MAX);
}

TEST_F(HomeTest, TheExchangeTradesAtItsPricesAndTheShieldOutlastsANewWeapon) {
    Arrive(8, {{"gem", 0}});
    // Taken before the exchanges, so that the weapon changes while the shield is on.
    Tap("shieldBtn");
    Tap("exchangeBtn");
    for (const auto& [button, price] : {std::pair{"coinExchange", 2}, {"gemExchange", 3}, {"weaponExchange", 15}}) {
        // Tries each trade one flag short and then at its exact price. For 15, `14 % 15` leaves 14
        // since nothing is traded, and `15 % 15` leaves 0.
        for (const int flags : {price - 1, price}) {
            GameManager::setFlag(flags);
            game().Wait(2);
            TapAny({button});
            EXPECT_EQ(GameManager::flag(), flags % price) << button;
        }
    }
    EXPECT_EQ(GameManager::coin(), 300);
    EXPECT_EQ(GameManager::gem(), 60);
    EXPECT_EQ(shop().selectedWeapon().key(), "mallet");
    EXPECT_TRUE(scene().host()->hasShield());
}

TEST_F(HomeTest, OneVerificationPaysOnceAndEveryLimitGivesItsNotice) {
    mOptions.channel = "android_oppo";
    Arrive(5, {{"gem", 0}});
    const auto send = [&](const char* message, std::string payload) {
        ScriptedBridge::Message(message, std::move(payload));
        game().Wait(1);
    };
    Tap("oppoEnter");
    EXPECT_THAT(game().bridge().TakeCallsAsJson().dump(), HasSubstr("LeisureSubject"));

    send("callback_realNameVerifiedInfoGetted", "0#%#0");
    Tap("realNameBtn");
    Tap("RealNameDialog/verify");
    send("callback_realNameVerified", "-3");
    // Two taps get a single answer, and the balance must equal one payment.
    for (int taps = 0; taps < 2; ++taps) Tap("RealNameDialog/verify");
    send("callback_realNameVerified", "1");
    EXPECT_EQ(GameManager::gem(), GameManager::config().authenticationGem);
    EXPECT_FALSE(game().IsVisible("RealNameDialog") || game().IsVisible("realNameBtn"));

    send("callback_antiAddictionNotified", "600#%#2#%#5");
    EXPECT_FALSE(game().IsVisible("RealNameDialog")) << "a reminder stops nobody";
    // `limit` is raised in the message itself, so the notices belong to 1, 2, 3 and 4 in this
    // order.
    for (int limit = 0; const char* notice : {"@22011", "@22009", "@22012", "@22013"}) {
        send("callback_antiAddictionNotified", fmt::format("0#%#2#%#{}", ++limit));
        EXPECT_EQ(game().TextOf("RealNameDialog/tips"), GameManager::GetText(notice));
        EXPECT_TRUE(game().CanTap("quitApp"));
        // Under a limit the player can quit, but neither close the notice nor reach the settings
        // behind it.
        EXPECT_FALSE(game().CanTap("RealNameDialog/close") || game().CanTap("setting"));
    }
}

TEST_F(HomeTest, EveryPanelsTextsFitInEveryLanguage) {
    using enum Language;
    mOptions.channel = "android_huawei";
    for (const Language language : {English, German, French, Portuguese, Russian, Japanese, Korean, Chinese}) {
        mOptions.language = language;
        Arrive(8);
        ExpectTextsToFit();
        for (const char* button : {"signinBtn", "taskBtn", "exchangeBtn", "challengeBtn", "setting"}) {
            Tap(button);
            game().Wait(1);
            ExpectTextsToFit();
            // The same path closes whichever panel the button has opened.
            Tap("PopupLayer/close");
        }
        Enter("weaponBtn");
        for (; game().IsVisible("rightArrow"); Tap("rightArrow")) ExpectTextsToFit();
    }
}

}  // namespace
}  // namespace rumble
