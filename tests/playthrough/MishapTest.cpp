#include "data/progress/ThemeManager.h"
#include "engine/core/math/Random.h"
#include "support/PlayerTest.h"

#include <sys/wait.h>
#include <unistd.h>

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
    static std::string Belongings() {
        return fmt::format("coins {}, gems {}, sign-ins {}, another due {}, bat {} at level {}", GameManager::coin(),
                           GameManager::gem(), GameManager::signinTimes(), GameManager::canSignin(),
                           weapon("bat").getted(), weapon("bat").level());
    }

    /// Claims, buys and upgrades on a new profile, calling `beforeDeal` just before each of those taps.
    void GoShopping(const Callback& beforeDeal) {
        const auto deal = [&](std::string_view button) {
            game().Wait(1);
            beforeDeal();
            game().Tap(button);
        };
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

    /// Has another process go shopping, and kills it shortly after it has begun that deal.
    void KillWhileShopping(int deal, std::chrono::microseconds after) {
        mGame.reset();
        int begun[2];
        ASSERT_EQ(pipe(begun), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) ShopUntilKilled(deal, begun[1]);
        close(begun[1]);
        char sign = 0;
        EXPECT_EQ(read(begun[0], &sign, 1), 1);
        std::this_thread::sleep_for(after);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(begun[0]);
    }

private:
    [[noreturn]] void ShopUntilKilled(int deal, int reportPipe) noexcept {
        GoShopping([&] {
            if (deal-- == 0 && write(reportPipe, "!", 1) < 0) _exit(EXIT_FAILURE);
        });
        _exit(EXIT_SUCCESS);
    }
};

// With --gtest_repeat and --gtest_shuffle, the kills fall at other moments each time.
TEST_F(MishapTest, AKillLeavesEachDealWholeOrUnmade) {
    constexpr int kLatestKillMicroseconds = 1500;
    std::vector<std::string> states;
    GoShopping([&] { states.push_back(Belongings()); });
    states.push_back(Belongings());
    ASSERT_EQ(std::ranges::adjacent_find(states), states.end()) << "a deal changed nothing";

    RandomSource random(UnitTest::GetInstance()->random_seed());
    for (int deal = 0; deal + 1 < std::ssize(states); ++deal) {
        KillWhileShopping(deal, std::chrono::microseconds(random.Int(0, kLatestKillMicroseconds)));
        Launch();
        EXPECT_THAT(std::span(states).subspan(deal), Contains(Belongings()));
    }
}

TEST_F(MishapTest, TheGameIsPlayedAndSavedAfterItsStoreWasDamaged) {
    std::ofstream(mOptions.profile / "settings.db") << std::string(8192, 'x');
    Launch();
    EXPECT_THAT(mLog.Take(Log::Level::error), ElementsAre(HasSubstr("set aside")));
    EXPECT_GT(Race(game(), 3).progress, 0);
    GameManager::setCoin(77);
    Launch();
    EXPECT_EQ(GameManager::coin(), 77);
}

TEST_F(MishapTest, TheHighestLevelCountThatCanBeStoredDoesNotWrapRound) {
    Arrive(INT_MAX);
    ThemeManager::Instance().CompleteGame();
    EXPECT_GT(ThemeManager::Instance().playTimes(), 0);
}

TEST_F(MishapTest, ARowThatOthersNeedIsReportedWhenItIsMissing) {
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
        text.insert(("\n" + text).find("\n" + key), "lost");
        faulty.Put(table + ".txt", text);
        mGame.emplace(DriverOptions{.values = {{"gamePlayTimes", 9}}, .assets = faulty.path()});
        for (int look = 0; look < 8; ++look) {
            if (game().WaitFor([&] { return game().errorCount() > 0; }, 1)) break;
            TapAny({"TaskPanel/close", "TrialPanel/trial", "challengeBtn"});
        }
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
    EXPECT_THAT(mLog.Take(Log::Level::error),
                AllOf(Contains(HasSubstr("MotorcycleTemplate lacks")), Contains(HasSubstr("WeaponTemplate lacks"))));
}

}  // namespace
}  // namespace rumble
