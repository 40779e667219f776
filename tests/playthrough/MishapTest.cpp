/*
 * Strikes the whole game from outside, with kills, a damaged store, an extreme counter and missing
 * table rows, and checks what the player still owns or what is logged. For the kills, a play is
 * first run undisturbed in this process while `Belongings` records the states around each deal.
 * `KillDuring` then replays it in a forked process on the same profile and kills that within the
 * deal. The next `Launch` reads what was left behind, which must equal one of the recorded states.
 */
#include "data/progress/ThemeManager.h"
#include "engine/core/math/Random.h"
#include "engine/io/Store.h"
#include "framework/platform/VeskApplication.h"
#include "framework/scene/LoadingScene.h"
#include "support/PlayerTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <fstream>
#include <thread>

namespace rumble {
namespace {

using namespace testing;

/// What befalls a whole game from outside.
class MishapTest : public PlayerTest {
protected:
    /// A step of play that is called just before its deal begins.
    using Play = void (MishapTest::*)(const Callback& beforeDeal);

    // One text for all that the deals can change, so states compare with `==` and a failure prints
    // them readably. A new kind of deal needs its effect listed here, or its states before and
    // after look alike.
    static std::string Belongings() {
        return fmt::format(
            "coins {}, gems {}, flags {}, levels cleared {}, sign-ins {}, another due {}, bat {} at level {}, "
            "code used {}",
            GameManager::coin(), GameManager::gem(), GameManager::flag(), ThemeManager::Instance().playTimes(),
            GameManager::signinTimes(), GameManager::canSignin(), weapon("bat").getted(), weapon("bat").level(),
            Store::GetInt(kCodeUsedKey));
    }

    /// Claims, buys and upgrades on a new profile, calling `beforeDeal` just before each of those taps.
    void GoShopping(const Callback& beforeDeal) {
        // The wait lets the previous step finish before `beforeDeal` looks, so the state it
        // records is the one this tap starts from.
        const auto deal = [&](std::string_view button) {
            game().Wait(1);
            beforeDeal();
            game().Tap(button);
        };
        // Each play begins on an empty profile, so that the replay passes through the same states
        // as the recording.
        std::filesystem::remove_all(mOptions.profile);
        Arrive(5, {{"coin", 50'000}, {"gem", 5000}});
        Tap("signinBtn");
        deal("SigninPanel/get");
        Enter("weaponBtn");
        while (game().TextOf("SafeArea/name") != weapon("bat").name()) Tap("rightArrow");
        deal("GemBuy");
        deal("CoinUpgrade");
        game().Wait(1);
    }

    /// Wins the first level, doing its urgent task on the way, and takes the plain reward: all that the end of a race
    /// pays, and the level that it clears, are one deal.
    void WinARace(const Callback& beforeDeal) {
        Json level = Files::ReadJson(Files::ShippedFolder() / "Game/Resources/Levels/coast_01.json");
        Json& elements = level["MapElements"] = Json::array();
        // The gems and the finish all lie at `px` 0, so a rider who holds still passes through
        // both gems, as many as the urgent task asks for.
        for (const double z : {60.0, 90.0})
            elements.push_back({{"path", "Entities/MapElement/Treasure/gem"}, {"pz", z}});
        elements.push_back({{"path", "Entities/MapElement/Terminal/finish"}, {"pz", 120.0}});
        for (Json& element : elements) element.update({{"px", 0.0}, {"py", 0.9}});
        mAssets.Put("Levels/coast_01.json", level.dump());
        mAssets.PutRow("UrgentTaskTemplate", "twoGems,task_gem,task.gem,7,gem,2");
        mAssets.PutRow("LevelTemplate", "coast_01,normal,empty,0,,twoGems,,Levels/coast_01,,");
        std::filesystem::remove_all(mOptions.profile);
        Arrive(0);
        // An ASSERT would only return from this method and let the caller go on. The exception
        // stops the test, or, in the forked process, ends it at the `noexcept` of
        // `PlayUntilKilled`.
        if (Race(game(), 30, RidingStyle::still).state != RaceOutcome::State::won) throw Error("the race was lost");
        beforeDeal();
        // The deal is done once the scene reloads.
        while (!game().WaitFor(LoadingScene::Loading, 0.5))
            TapAny({"TaskPanel/close", "GameSceneResultPanel/nothanks"});
    }

    /// Confirms a gift code and takes its reward from the box that shows it, as one deal.
    void RedeemACode(const Callback& beforeDeal) {
        std::filesystem::remove_all(mOptions.profile);
        Arrive(5);
        // The code arrives as "Rumble" and is typed as "rumble", so it has to be accepted in
        // another case; `kCodeUsedKey` ends in the lower-case form.
        VeskApplication::Instance().ReceiveRemoteParams(
            R"({"redeem": true, "redeemInfo": [{"code": "Rumble", "type": "gem", "count": 70}]})");
        for (const char* button : {"setting", "redeem", "InputField"}) Tap(button);
        game().Type("rumble");
        beforeDeal();
        Tap("RedeemBox/confirm");
        Tap("RewardBox/get");
        game().Step();
    }

    /// Has another process play, and kills it that long after it has begun that deal.
    void KillDuring(Play play, int deal, std::chrono::microseconds after) {
        // Closed before the fork, so that the other process has the only game running on this
        // profile.
        mGame.reset();
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(play, deal, begun[1]);
        // With the parent's writing end closed, `read` returns 0 if the child ends without a
        // report; otherwise it would block for ever.
        close(begun[1]);
        char sign = 0;
        EXPECT_EQ(read(begun[0], &sign, 1), 1);
        std::this_thread::sleep_for(after);
        // SIGKILL cannot be handled, so the child gets no chance to flush or tidy up. If it has
        // already ended, its process id stays reserved until `waitpid`, and the signal does
        // nothing.
        kill(child, SIGKILL);
        // The child must be gone before the caller opens the same profile.
        waitpid(child, nullptr, 0);
        close(begun[0]);
    }

    static constexpr std::string_view kCodeUsedKey = "__RedeemCodeGettedrumble";
    static constexpr Play kShopping = &MishapTest::GoShopping;
    static constexpr Play kRace = &MishapTest::WinARace;
    static constexpr Play kRedeem = &MishapTest::RedeemACode;

private:
    // The forked copy must not return into the test framework. `noexcept` turns an escaping
    // exception into termination, and `_exit` skips the exit handlers and output buffers inherited
    // from the parent.
    [[noreturn]] void PlayUntilKilled(Play play, int deal, int reportPipe) noexcept {
        (this->*play)([&] {
            // Counts down once per deal and reports at zero. With `deal` 2, the first two calls
            // see 2 and 1, the third writes the byte, and later ones find a negative number.
            if (deal-- == 0 && write(reportPipe, "!", 1) < 0) _exit(EXIT_FAILURE);
        });
        _exit(EXIT_SUCCESS);
    }
};

// With --gtest_repeat and --gtest_shuffle, the kills fall at other moments each time.
TEST_F(MishapTest, AKillLeavesEachDealWholeOrUnmade) {
    constexpr int kLatestKillMicroseconds = 1500;
    std::vector<std::string> states;
    // Three deals give three states taken before them, and the line below adds the final one: deal
    // `n` leads from `states[n]` to `states[n + 1]`.
    GoShopping([&] { states.push_back(Belongings()); });
    states.push_back(Belongings());
    ASSERT_EQ(std::ranges::adjacent_find(states), states.end()) << "a deal changed nothing";

    RandomSource random(UnitTest::GetInstance()->random_seed());
    for (int deal = 0; deal + 1 < std::ssize(states); ++deal) {
        KillDuring(kShopping, deal, std::chrono::microseconds(random.Int(0, kLatestKillMicroseconds)));
        Launch();
        // The child plays on until it is killed, so later deals may be done too. For deal 1,
        // states 1 to 3 are right, while state 0 would mean that a finished deal was lost.
        EXPECT_THAT(std::span(states).subspan(deal), Contains(Belongings()));
    }
}

// A deal that takes many frames, and kills spread over all of them.
TEST_F(MishapTest, AKillLeavesTheEndOfARaceAndARedeemedCodeWholeOrUnmade) {
    constexpr int kKillsPerDeal = 4;
    RandomSource random(UnitTest::GetInstance()->random_seed());
    for (const Play play : {kRace, kRedeem}) {
        std::string before;
        std::chrono::steady_clock::time_point begun;
        (this->*play)([&] {
            // The clock starts only here, so that `took` leaves out the way to the deal.
            before = Belongings();
            begun = std::chrono::steady_clock::now();
        });
        const auto took =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begun);
        const std::string after = Belongings();
        ASSERT_NE(before, after) << "the deal changed nothing";

        for (int kill = 0; kill < kKillsPerDeal; ++kill) {
            // Each kill falls in its own quarter of the deal. If it took 800 ms, kill 1 with a
            // random 0.5 comes after 800 * 1.5 / 4 = 300 ms.
            const auto moment =
                std::chrono::duration_cast<std::chrono::microseconds>(took * (kill + random.Float()) / kKillsPerDeal);
            // These plays call `beforeDeal` once, so their only deal is number 0.
            KillDuring(play, 0, moment);
            Launch();
            EXPECT_THAT(Belongings(), AnyOf(before, after)) << "killed " << kill + 1 << "/" << kKillsPerDeal << " in";
        }
    }
}

TEST_F(MishapTest, TheGameIsPlayedAndSavedAfterItsStoreWasDamaged) {
    std::ofstream(mOptions.profile / "settings.db") << std::string(8192, 'x');
    Launch();
    // Exactly one error is expected; a second one would fail the match.
    EXPECT_THAT(mLog.Take(Log::Level::error), ElementsAre(HasSubstr("set aside")));
    EXPECT_GT(Race(game(), 3).progress, 0);
    GameManager::setCoin(77);
    // Starting again shows that the coins were written to the store in use since the damage, and
    // can be read back.
    Launch();
    EXPECT_EQ(GameManager::coin(), 77);
}

TEST_F(MishapTest, TheHighestLevelCountThatCanBeStoredDoesNotWrapRound) {
    Arrive(INT_MAX);
    // One more than INT_MAX does not fit an int, and a count that wrapped would be negative.
    ThemeManager::Instance().CompleteGame();
    EXPECT_GT(ThemeManager::Instance().playTimes(), 0);
}

TEST_F(MishapTest, ARowThatOthersNeedIsReportedWhenItIsMissing) {
    // The `%` after each key ends it, so that "copter:1%" does not match a longer key such as
    // "copter:12%".
    const std::pair<std::string, std::string> kLostKeys[] = {{"ActivityChallengeRewardTemplate", "3%"},
                                                             {"BossTemplate", "copter:1%"},
                                                             {"BossAttributeTemplate", "copter:1:1%"},
                                                             {"ThemeTemplate", "canyon%"},
                                                             {"LevelTemplate", "coast_10%"},
                                                             {"StringTemplate", "weapon.bat%"},
                                                             {"WeaponAttributeTemplate", "fist:1%"}};
    for (const auto& [table, key] : kLostKeys) {
        StagedAssets faulty;
        std::string text = Files::Read(faulty.path() / "Game/Resources" / (table + ".txt"));
        // The newline put before the text lets the first row match too, and shifts positions so
        // that the match is the key's own index in `text`. "fist:1" becomes "lostfist:1": the row
        // stays but its key is gone. A key that is not in the table makes `insert` throw.
        text.insert(("\n" + text).find("\n" + key), "lost");
        faulty.Put(table + ".txt", text);
        mGame.emplace(DriverOptions{.values = {{"gamePlayTimes", 9}}, .assets = faulty.path()});
        // Not every table is needed at the start, so up to eight looks tap on through the panels
        // until an error appears.
        for (int look = 0; look < 8; ++look) {
            if (game().WaitFor([&] { return game().errorCount() > 0; }, 1)) break;
            TapAny({"TaskPanel/close", "TrialPanel/trial", "challengeBtn"});
        }
        // Closes the game while the folder of `faulty` assets still exists, as that goes at the
        // end of this pass.
        mGame.reset();
        EXPECT_THAT(mLog.Take(Log::Level::error), Contains(HasSubstr(table + " lacks")));
    }
}

TEST_F(MishapTest, ARiderWhoseRowNamesMissingRowsIsLoggedAndTheRaceGoesOn) {
    // The first level's riders: one on no motorcycle, one with no weapon, one with no name.
    mAssets.PutRow("AITemplate", "pip,rider.pip,lost,1,rival:fist,1,1001,bolt,0,2,0,12,0.94,0.7,1.4,4,36");
    mAssets.PutRow("AITemplate", "noodle,rider.noodle,rival:scooter,1,lost,1,1003,skull,0,2,0,12,0.95,0.7,1.41,3.9,36");
    mAssets.PutRow("AITemplate", "daisy,lost,rival:scooter,1,rival:fist,1,1004,flames,0,2,0,12,0.96,0.7,1.42,3.9,36");
    Launch();
    EXPECT_GT(Race(game(), 5).progress, 0);
    // `Contains` allows for further errors beside these two.
    EXPECT_THAT(mLog.Take(Log::Level::error),
                AllOf(Contains(HasSubstr("MotorcycleTemplate lacks")), Contains(HasSubstr("WeaponTemplate lacks"))));
}

}  // namespace
}  // namespace rumble
