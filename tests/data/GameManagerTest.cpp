/*
 * Tests the game manager's wallet, saved settings, daily sign-in, texts, time scale and analytics
 * events. Each test starts from a freshly initialized manager at ten in the morning on 5 January
 * 2027, moves the date with `SetNow` and uses `Relaunch` to see what outlives a restart. Some
 * write raw values to the store first and then relaunch, so that the manager meets them while
 * loading. Events are compared as whole lines of text, so a change in the order or name of a
 * parameter shows up here.
 */
#include "ProfileTest.h"
#include "data/tables/rewards/SigninTemplate.h"
#include "engine/core/time/Clock.h"
#include "engine/io/Store.h"
#include "framework/platform/ABTestManager.h"

#include <climits>

namespace rumble {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using GameManagerTest = ProfileTest;

TEST_F(GameManagerTest, TheWalletAnnouncesAndReportsEveryChange) {
    EXPECT_EQ(GameManager::gem(), GameManager::config().initialGem);
    // The starting balance is only a default: it is not written to the store until something
    // changes it.
    EXPECT_FALSE(Store::Has("gem"));
    std::vector<int> announced;
    GameManager::onGemChanged().Add([&](int balance) { announced.push_back(balance); });
    GameManager::setGem(10);
    GameManager::AddGem(0, "ad");
    GameManager::ReduceGem(25, "shop_buy_motor");
    // Adding 0 still announces the balance, hence the second 10, and spending 25 of 10 is allowed
    // and leaves -15. Only adding and reducing are reported as events; setting the balance is
    // merely announced.
    EXPECT_THAT(announced, ElementsAre(10, 10, -15));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("gt_get_coins coin_type diamond method ad coin_num 0 coin_left 10",
                            "gt_cost_coins coin_type diamond method shop_buy_motor coin_num 25 coin_left -15"));
}

TEST_F(GameManagerTest, ABalanceStopsAtItsLimits) {
    GameManager::setCoin(INT_MAX - 1);
    GameManager::AddCoin(5, "ad");
    EXPECT_EQ(GameManager::coin(), INT_MAX);
    // `INT_MIN` has no positive counterpart in an `int`, so reducing by it must be computed in a
    // wider type before it is limited.
    GameManager::ReduceFlag(INT_MIN, "challenge");
    EXPECT_EQ(GameManager::flag(), INT_MAX);
    GameManager::setGem(-5);
    // The exact result, -2147483652, lies four below the smallest `int`, so the balance stops at
    // `INT_MIN`.
    GameManager::ReduceGem(INT_MAX, "challenge");
    EXPECT_EQ(GameManager::gem(), INT_MIN);
}

TEST_F(GameManagerTest, ARewardFactorFromTheServerIsTakenOnlyWhereItCannotOverflowOrTakeAway) {
    // Factors from 1 to 100 are taken, and anything outside gives the default of 3.
    const std::pair<const char*, int> kCases[] = {{"1", 1},  {"100", 100}, {"0", 3},
                                                  {"-2", 3}, {"101", 3},   {"-2147483648", 3}};
    for (const auto& [value, multiple] : kCases) {
        VeskApplication::Instance().ReceiveRemoteParams(
            fmt::format(R"({{"signinGetfreeMultiple": {0}, "getfreeGemRewardCount": {0}}})", value));
        EXPECT_EQ(GameManager::signinGetfreeMultiple(), multiple) << value;
    }
    EXPECT_EQ(GameManager::getfreeGemRewardCount(), 50);
    // The gem count has a different lower limit: 0 is a valid reward, whereas as a factor it was
    // refused.
    VeskApplication::Instance().ReceiveRemoteParams(R"({"getfreeGemRewardCount": 0})");
    EXPECT_EQ(GameManager::getfreeGemRewardCount(), 0);
}

TEST_F(GameManagerTest, TheWalletTheFlagsAndTheGroupSurviveARestart) {
    const std::string group = ABTestManager::abtValue();
    GameManager::setCoin(123);
    GameManager::AddFlag(4, "complete_level");
    GameManager::setGuideFirstBuy(false);
    GameManager::setSensitivityFactor(1.7f);
    GameManager::setNeedRevenge(true);
    GameManager::setNeedRealNameVerified(true);
    // Each restart uses another seed. A group drawn anew could come out differently, so the same
    // one four times indicates that it was stored.
    for (mOptions.seed = 2; mOptions.seed < 6; ++mOptions.seed) {
        Relaunch();
        EXPECT_EQ(ABTestManager::abtValue(), group);
    }
    EXPECT_EQ(GameManager::coin(), 123);
    EXPECT_EQ(GameManager::flag(), 4);
    EXPECT_FALSE(GameManager::guideFirstBuy());
    EXPECT_TRUE(GameManager::guideFirstUse());
    // The 1.7 set above comes back as 1, the top of the range, which corresponds to the configured
    // maximum.
    EXPECT_EQ(GameManager::sensitivityFactor(), 1);
    EXPECT_FLOAT_EQ(GameManager::sensitivityValue(), GameManager::config().Sensitivity_max);
    EXPECT_TRUE(GameManager::needRevenge());
    // In contrast to the other flags set above, this one is not carried over.
    EXPECT_FALSE(GameManager::needRealNameVerified());
}

TEST_F(GameManagerTest, ASignInHoldsAcrossARestartUntilMidnight) {
    SetNow("2027-01-05T23:59:30");
    EXPECT_TRUE(GameManager::canSignin());
    GameManager::setSigninTimes(1);
    Relaunch();
    EXPECT_EQ(GameManager::signinTimes(), 1);
    // From 23:59:30 to midnight there are 30 seconds, so the wait ends with the calendar day and
    // not 24 hours after the sign-in.
    EXPECT_EQ(GameManager::signinRemainingTimes(), 30);
    EXPECT_FALSE(GameManager::canSignin());
    SetNow("2027-01-06T00:00:00");
    EXPECT_TRUE(GameManager::canSignin());

    // Written past the setter to imitate a damaged save; loading limits it to the number of days
    // in the table.
    Store::SetInt("__signin__times__", 1000);
    Relaunch();
    EXPECT_EQ(GameManager::signinTimes(), SigninTemplate::Dic().size());
}

TEST_F(GameManagerTest, TheFirstDayIsCountedFromTheFirstStart) {
    // One second short of 24 hours after the fixture's first start. The restart must not begin the
    // count again, or the check a second later would still be true.
    SetNow("2027-01-06T09:59:59");
    Relaunch();
    EXPECT_TRUE(GameManager::isPlayIn24hours());
    SetNow("2027-01-06T10:00:00");
    EXPECT_FALSE(GameManager::isPlayIn24hours());
}

TEST_F(GameManagerTest, AStoredTimeThatDoesNotParseCountsAsAbsentAndCostsNothingElse) {
    GameManager::setCoin(77);
    GameManager::setSigninTimes(2);
    // One value has trailing letters and the other, with twenty digits, exceeds 64 bits. Each
    // costs a warning and only its own field, while the coins and the sign-in count are loaded as
    // usual.
    Store::SetString("firstLaunchTicks", "12x");
    Store::SetString("__next_signin_time__", "99999999999999999999");
    Relaunch();
    EXPECT_THAT(mLog.Take(Log::Level::warning), ElementsAre(HasSubstr("firstLaunchTicks"), HasSubstr("__next_signin")));
    EXPECT_TRUE(GameManager::isPlayIn24hours());
    EXPECT_TRUE(GameManager::canSignin());
    EXPECT_EQ(GameManager::signinTimes(), 2);
    EXPECT_EQ(GameManager::coin(), 77);
}

TEST_F(GameManagerTest, CountsAreShortenedWithoutOverstatingThousands) {
    // Thousands are cut to one decimal, so 1999 gives 1.9K and 999,999 does not become 1M.
    // Millions are rounded instead: 1,949,999 gives 1.9M but 1,950,000 gives 2M. A decimal of zero
    // is dropped.
    const std::pair<int, const char*> kCases[] = {
        {-5, "-5"},       {999, "999"},        {1000, "1K"},      {1099, "1K"},        {1100, "1.1K"},   {1999, "1.9K"},
        {15650, "15.6K"}, {999'999, "999.9K"}, {1'000'000, "1M"}, {1'949'999, "1.9M"}, {1'950'000, "2M"}};
    for (const auto& [count, label] : kCases) EXPECT_EQ(GameManager::KM(count), label);
}

TEST_F(GameManagerTest, PlacesHaveTheirWordsAndTheirCoins) {
    // Places count from 0, so index 2 is the third.
    EXPECT_EQ(GameManager::GetRank(2), "3rd");
    EXPECT_EQ(GameManager::GetRank(3), "4th");
    EXPECT_EQ(GameManager::GetRewards(3, 1), 3 * GameManager::config().DefeatPlayerCoinReward + 95);
    // A place beyond those rewarded gives nothing rather than failing.
    EXPECT_EQ(GameManager::GetRankRewards(25), 0);
    EXPECT_THAT([] { GameManager::GetText("@0"); }, testing::ThrowsMessage<Error>(HasSubstr("@0")));
}

TEST_F(GameManagerTest, TheHolidayIsExtendedAfterTheSeventhOfOctober) {
    SetNow("2027-10-07T23:59:59");
    EXPECT_EQ(GameManager::GetTimeLimitDescription(), GameManager::GetText("@26001"));
    SetNow("2027-10-08T00:00:00");
    EXPECT_EQ(GameManager::GetTimeLimitDescription(), GameManager::GetText("@26036"));
    // The hours are not split into days: 277777 hours, 46 minutes and 39 seconds make 999,999,999
    // seconds.
    EXPECT_EQ(GameManager::nationalDayCountdownString(), "277777:46:39");
}

TEST_F(GameManagerTest, ANewChangeOfTheTimeScaleTakesOverFromTheScaleItFinds) {
    GameManager::SetTimeScale(0, 1);
    RunFor(0.5);
    EXPECT_NEAR(Clock::scale(), 0.5, 0.02);
    GameManager::SetTimeScale(1, 1, 0.5f);
    // Set after the request but during its half second of delay. The change must start from the
    // scale found when the delay ends: half a second from 0 towards 1 gives 0.5, while starting
    // from the earlier 0.5 would give 0.75. It also has to advance in unscaled time, or a scale of
    // 0 would stop it.
    Clock::setScale(0);
    RunFor(1);
    EXPECT_NEAR(Clock::scale(), 0.5, 0.02);
    GameManager::KillTimeScale();
    // Left running, the change would have reached 1 by now; stopping it keeps the scale where it
    // was.
    RunFor(1);
    EXPECT_NEAR(Clock::scale(), 0.5, 0.02);
}

TEST_F(GameManagerTest, EventsEndWithTheLevelAndTheGroup) {
    // Four levels cleared means that the fifth is being played, hence `play_lev 5`.
    Store::SetInt("gamePlayTimes", 4);
    Relaunch();
    GameManager::Track("gt_redeemcode", "redeemcode", "ZOOM");
    // `TakeEvents` would cut off the very ending that is checked here, so the calls are read
    // directly.
    EXPECT_THAT(TakeCalls("AnalyticsCustom"),
                ElementsAre("gt_redeemcode redeemcode ZOOM play_lev 5 ectype_name 5 ABT " + ABTestManager::abtValue()));
}

TEST_F(GameManagerTest, TheEndOfARaceIsReportedInWholeNumbers) {
    // The duration is rounded, 12.5 to 13 and 12.49 to 12, but the percentage is cut, so 0.999 is
    // 99% and an unfinished race is not reported as complete. The place counts from 0 here and
    // from 1 in the event.
    const RaceReport race{12.5f, 3, 0.999f, 0, "vehicle", 1, "ads"};
    GameManager::TrackEndPlay(EndPlayType::fail, race, {7, 2, 150});
    GameManager::TrackChallengeEndPlay(true, {.duration = 12.49f});
    EXPECT_THAT(TakeEvents(),
                ElementsAre("gt_end_play play_type normal result fail duration 13 kill_num 3 passed no percentage 99% "
                            "rank 1 equ1_id fist equ2_id scrambler playermotorlevel 1 playerweaponlevel 1 "
                            "deathType vehicle continueTimes 1 behavior ads leveldiamond 7 multipleCoin 2 "
                            "levelEndCoin 150 failTimes 0",
                            "gt_challenge_end challenge_lev 1 result success duration 12 kill_num 0 percentage 0% "
                            "rank 1 deathType none continueTimes 0 behavior none failTimes 0"));
}

}  // namespace
}  // namespace rumble
