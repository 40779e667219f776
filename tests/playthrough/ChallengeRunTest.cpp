/*
 * Plays challenge runs of nine levels through the panels that a player sees: paying the entry,
 * winning, wrecking, continuing, giving up and collecting. BeginRun has to come before Win and
 * Wreck, which race whatever level the run has reached. Flags, gems and tries are then compared
 * with what the run should have cost and paid.
 */
#include "data/progress/ChallengeManager.h"
#include "framework/platform/VeskApplication.h"
#include "race/rider/MotorcycleHost.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

class ChallengeRunTest : public PlayerTest {
protected:
    static ChallengeManager& run() { return ChallengeManager::instance(); }

    /// The third level cannot be won without a wreck.
    void BeginRun() {
        for (int level = 1; level <= 9; ++level) Shorten(fmt::format("challenge_0{}", level), level == 3);
        Arrive(8, {{"flag", 7}, {"gem", 0}});
        Tap("challengeBtn");
        TapTwice("ChallengePanel/challenge");
        AwaitScene();
        EXPECT_EQ(GameManager::flag(), 7 - run().cost());
    }

    // The second tap follows at once, to show that the button acts a single time. Were the entry
    // charged twice, 7 flags at a cost of 3 would drop to 1 and not to 4.
    void TapTwice(std::string_view button) {
        Tap(button);
        TapAny({button});
    }

    void Win() {
        const int level = run().levelIndex();
        ASSERT_EQ(Race(game(), 60).state, RaceOutcome::State::won);
        TapTwice("GameSceneChallengeResultPanel/confirm");
        AwaitScene();
        // The index counts from 0 and stays at 8 after the ninth win.
        EXPECT_EQ(run().levelIndex(), std::min(level + 1, 8));
    }

    void Wreck() { ASSERT_EQ(Race(game(), 60, RidingStyle::still).state, RaceOutcome::State::wrecked); }
};

TEST_F(ChallengeRunTest, ARunIsLeftResumedContinuedAndWon) {
    BeginRun();
    Win();
    Enter("setting");
    Restart();
    Tap("challengeBtn");
    Enter("ChallengePanel/continue");
    Win();
    Wreck();
    Tap("GameSceneChallengeContinuePanel/continue");
    game().Until("DragToControlPanel");
    EXPECT_EQ(run().remainingTimes(), 2);
    for (int level = 3; level <= 9; ++level) Win();

    const int gems = GameManager::gem();
    Tap("ChallengePanel/getRewards");
    game().Wait(3);
    EXPECT_EQ(GameManager::gem() - gems, 250);
    EXPECT_EQ(scene().host()->attribute().key, "neonbike:1");
}

TEST_F(ChallengeRunTest, ARunGivenUpPaysItsWonLevelsOnceEvenIfTheGameIsQuitAtOnce) {
    BeginRun();
    Win();
    Win();
    Wreck();
    Tap("GameSceneChallengeContinuePanel/nothanks");
    // Continue is tapped right after the refusal, and the three tries expected below show that it
    // used up none.
    TapAny({"GameSceneChallengeContinuePanel/continue"});
    AwaitScene();
    EXPECT_EQ(run().remainingTimes(), 3);

    const int gems = GameManager::gem();
    Tap("ChallengePanel/getRewards");
    // Launches straight after the tap, so the reward has to be stored by then. 10 and 15 are for
    // the two levels won.
    Launch();
    EXPECT_EQ(GameManager::gem() - gems, 10 + 15);
    EXPECT_EQ(run().state(), ChallengeManager::State::waitChallenge);
}

TEST_F(ChallengeRunTest, ACostFromTheServerThatWouldPayThePlayerIsNotTaken) {
    // The second is the smallest 32-bit integer, which has no positive counterpart. Taken as it
    // is, -5 would raise 7 flags to 12; the cost stays 3 and leaves 4.
    for (const char* cost : {"-5", "-2147483648"}) {
        std::filesystem::remove_all(mOptions.profile);
        Arrive(8, {{"flag", 7}});
        VeskApplication::Instance().ReceiveRemoteParams(fmt::format(R"({{"challengeCost": {}}})", cost));
        Tap("challengeBtn");
        EXPECT_EQ(game().TextOf("ChallengePanel/challengeFlagCount"), "3") << cost;
        TapTwice("ChallengePanel/challenge");
        AwaitScene();
        EXPECT_EQ(GameManager::flag(), 4) << cost;
    }
}

}  // namespace
}  // namespace rumble
