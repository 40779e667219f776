/*
 * Checks how the player's progress is counted, dealt out and kept: the theme levels, the daily
 * tasks and the challenge run. Most tests put values into Store or call a manager, then use
 * Relaunch() to see what a new start of the game makes of the saved state. The managers are
 * singletons, so a reference is fetched again after a relaunch instead of being carried across it.
 * The rows for tasks and theme lists are replaced by small tables where a test needs known targets
 * or keys.
 */
#include "ProfileTest.h"
#include "TableText.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/TaskManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/io/Store.h"
#include "framework/platform/ABTestManager.h"

#include <climits>

namespace rumble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using ThemeTest = ProfileTest;
using ChallengeTest = ProfileTest;

TEST_F(ThemeTest, TheCounterWalksRoundTheRingOfThemes) {
    // The ring holds 40 levels, ten to a theme. A counter of 97 is two full rounds (80) and 17
    // more, which is the eighth level of the second theme in cycle 2. A negative counter is
    // treated as zero.
    const std::tuple<int, const char*, int> kCases[] = {
        {-3, "coast_01", 0}, {10, "canyon_01", 0}, {39, "city_10", 0}, {40, "coast_01", 1}, {97, "canyon_08", 2}};
    for (const auto& [cleared, level, cycle] : kCases) {
        Store::SetInt("gamePlayTimes", cleared);
        Relaunch();
        EXPECT_EQ(ThemeManager::Instance().currentLevel()->key, level);
        EXPECT_EQ(ThemeManager::Instance().cycleIndex(), cycle);
    }
    const std::vector<Theme>& ring = ThemeManager::Instance().themes();
    // The last theme links back to the first, so following next() does not end in null.
    EXPECT_EQ(ring.back().next(), &ring.front());
}

TEST_F(ThemeTest, TheChannelAndTheGroupChooseTheRing) {
    // The row's key is built from the current test group, so the lookup succeeds whichever group
    // is in force. There is a row for iOS alone, which makes the Android channel below fail with
    // an error that names the key it wanted.
    AddResource("ThemeListTemplate.txt", TableText({fmt::format("iOS_inland_g{}|snow", ABTestManager::Get())}));
    mChannel = "ios_pelto";
    Relaunch();
    EXPECT_EQ(ThemeManager::Instance().currentLevel()->key, "snow_01");
    mChannel = "android_vivo";
    EXPECT_THAT([this] { Relaunch(); }, testing::ThrowsMessage<Error>(HasSubstr("Android_inland_g")));
}

TEST_F(ThemeTest, FailuresStayWithTheirLevelAndTheCounterIsSaved) {
    // On the first level there is nothing to go back to: the counter must stay at zero, or
    // playTimes() would not be 1 after the single completion below.
    ThemeManager::Instance().JumpToPreLevel();
    ThemeManager::Instance().setCurrentLevelfailedTimes(2);
    ThemeManager::Instance().CompleteGame();
    // The reported number is that of the level now reached, one more than the count of completed
    // games.
    EXPECT_THAT(TakeCalls("SetKeyValue2NativeCode"), ElementsAre("play_lev 2"));
    Relaunch();
    EXPECT_EQ(ThemeManager::Instance().playTimes(), 1);
    // The second level starts with no failures; the two belong to the first level and show again
    // after the jump back.
    EXPECT_EQ(ThemeManager::Instance().currentLevelfailedTimes(), 0);
    ThemeManager::Instance().JumpToPreLevel();
    EXPECT_EQ(ThemeManager::Instance().currentLevelfailedTimes(), 2);
}

TEST_F(ThemeTest, ReachingTheTenthLevelIsAMilestone) {
    // Eight completions lead to the ninth level, where no event may be sent yet. The ninth
    // completion reaches the tenth level.
    for (int level = 0; level < 8; ++level) ThemeManager::Instance().CompleteGame();
    EXPECT_THAT(TakeCalls("AnalyticsCustomWithEventToken"), IsEmpty());
    ThemeManager::Instance().CompleteGame();
    EXPECT_THAT(TakeCalls("AnalyticsCustomWithEventToken"), ElementsAre("level_10th hn3cuw"));
}

class TaskTest : public ProfileTest {
protected:
    using enum TaskNode::State;

    TaskTest() {
        // Two tasks share the type task.meters with different targets, so a single drive can
        // complete the first and leave the second half done.
        AddResource("TaskTemplate.txt",
                    TableText({"a|task.meters|5|meters|1000", "b|task.meters|5|meters|4000", "c|task.win|5|win|2",
                               "d|task.beat|5|beat|3", "e|task.coin|5|coin|100"}));
        Relaunch();
    }

    static TaskManager& tasks() { return TaskManager::Instance(); }
    static TaskNode& Task(int index) { return tasks().taskNodes().at(index); }
    // The keys of the three current tasks in order, such as "abc".
    static std::string dealt() {
        return Task(0).templateRow()->key + Task(1).templateRow()->key + Task(2).templateRow()->key;
    }
};

TEST_F(TaskTest, ThreeAreDealtAtATimeAndTheLastThreeRepeat) {
    EXPECT_EQ(dealt(), "abc");
    EXPECT_EQ(Task(0).description(), "Ride 1000 metres");
    // After a, b and c only d and e are left, too few for three tasks, so dealing starts at c. A
    // further refresh stays on these last three rows.
    for (int refresh = 0; refresh < 2; ++refresh) {
        tasks().ResetTask();
        EXPECT_EQ(dealt(), "cde");
    }
    // An index before the start of the table deals from the first row.
    TaskManager::setTaskSeekIndex(-7);
    tasks().ResetTask();
    EXPECT_EQ(dealt(), "abc");
}

TEST_F(TaskTest, ProgressCountsForEveryTaskOfItsTypeAndLastsOnceSaved) {
    tasks().DriveMeters(900);
    // A negative distance is ignored: 900 and 1100 make 2000, where counting the -50 would give
    // 1950.
    tasks().DriveMeters(-50);
    tasks().DriveMeters(1100);
    EXPECT_TRUE(tasks().hasCompletedTask());
    // The initial value is the progress at the last save, so it stays behind the current value
    // until Save() runs.
    EXPECT_EQ(Task(1).initialValue(), 0);
    tasks().Save();
    EXPECT_EQ(Task(1).initialValue(), 2000);
    // This win comes after the save and is lost in the relaunch, hence the 0 for the third task
    // below.
    tasks().Win();
    Relaunch();
    EXPECT_EQ(Task(0).state(), completed);
    // Progress stops at the target: 2000 metres count as 1000 here, and as 2000 of 4000, or 0.5,
    // for the second task.
    EXPECT_EQ(Task(0).instanceValue(), 1000);
    EXPECT_EQ(Task(1).progress(), 0.5f);
    EXPECT_EQ(Task(2).instanceValue(), 0);
    // Adding INT_MAX to the 2000 already driven would overflow an int, so the sum has to be
    // limited to the target without wrapping to a negative value.
    tasks().DriveMeters(INT_MAX);
    EXPECT_EQ(Task(1).instanceValue(), 4000);
}

TEST_F(TaskTest, NewTasksWaitForEveryClaimAndForMidnight) {
    SetNow("2027-01-05T21:00:00");
    // Claiming a task that is not complete changes nothing.
    Task(0).Get();
    EXPECT_EQ(Task(0).state(), processing);
    for (TaskNode& task : tasks().taskNodes()) {
        // Tested before each claim, so one unclaimed task is enough to hold back the refresh.
        EXPECT_FALSE(tasks().canRefresh());
        task.CompleteImmediate();
        task.Get();
    }
    tasks().ResetRefreshTime();
    tasks().Save();
    Relaunch();
    // From 21:00 to midnight is three hours. The time outlives the relaunch because it was saved
    // with the tasks.
    EXPECT_EQ(tasks().refreshRemainingTimes(), 3 * 3600);
    EXPECT_FALSE(tasks().canRefresh());
    SetNow("2027-01-06T00:00:00");
    EXPECT_TRUE(tasks().canRefresh());
}

TEST_F(TaskTest, ADamagedArchiveIsDealtAnewFromWhereTheTableStood) {
    // Puts the faulty entry between two valid ones, so the list has the right length and one bad
    // entry must be enough to reject it whole.
    const auto archiveWith = [](std::string_view task) {
        return fmt::format(R"([{0}, {1}, {0}])", R"({"key": "a", "state": 0, "instanceValue": 1})", task);
    };
    // In turn: broken JSON, a value that is no list, a list that is too short, a null entry, an
    // unknown key, a state out of range, a missing value and nesting that is too deep.
    for (const std::string& archive :
         {std::string("[{"), std::string("7"), std::string(R"([{"key": "a", "state": 0, "instanceValue": 1}])"),
          archiveWith("null"), archiveWith(R"({"key": "gone", "state": 0, "instanceValue": 1})"),
          archiveWith(R"({"key": "b", "state": 3, "instanceValue": 1})"), archiveWith(R"({"key": "b", "state": 0})"),
          archiveWith(TooDeepJson())}) {
        Store::SetString("task_archives", archive);
        Store::SetString("task_refresh_time", "soon");
        // Dealing anew starts from this index, so the result is b, c and d rather than the first
        // three rows. The unreadable refresh time counts as no wait at all.
        TaskManager::setTaskSeekIndex(1);
        Relaunch();
        EXPECT_EQ(dealt(), "bcd") << archive.substr(0, 100);
        EXPECT_EQ(tasks().refreshRemainingTimes(), 0);
        EXPECT_THAT(mLog.Take(Log::Level::warning), Contains(HasSubstr("task_archives"))) << archive.substr(0, 100);
    }
}

TEST_F(ChallengeTest, ARunSurvivesARestartAndPaysForAllNineLevels) {
    ChallengeManager::instance().Start();
    // Eight of the nine levels are won here, so the run is on its last level when the game
    // restarts.
    for (int level = 0; level < 8; ++level) ChallengeManager::instance().Complete();
    ChallengeManager::instance().Continue();
    Relaunch();
    ChallengeManager& run = ChallengeManager::instance();
    EXPECT_EQ(run.state(), ChallengeManager::State::challenging);
    EXPECT_EQ(run.currentLevel()->key, "challenge_09");
    EXPECT_EQ(run.remainingTimes(), 2);
    run.Complete();
    EXPECT_EQ(run.state(), ChallengeManager::State::rewards);
    // The index stays on the last level, 8 counted from zero, while the number of completed levels
    // goes on to 9.
    EXPECT_EQ(run.levelIndex(), 8);
    EXPECT_EQ(run.completedLevelCount(), 9);
}

TEST_F(ChallengeTest, GivingUpKeepsTheLevelsWonAndTheFailures) {
    // An index past the nine levels is limited to the last one.
    Store::SetInt("challengeLevelIndex", 12);
    ChallengeManager& run = ChallengeManager::instance();
    EXPECT_EQ(run.levelIndex(), 8);
    run.Start();
    run.setCurrentLevelfailedTimes(1);
    // Stopping with no level won returns to waiting, without rewards. The failure noted before is
    // still there when the run starts again.
    run.Stop();
    EXPECT_EQ(run.state(), ChallengeManager::State::waitChallenge);
    run.Start();
    EXPECT_EQ(run.currentLevelfailedTimes(), 1);
    run.Complete();
    // With one level won, the same call leads to the rewards instead.
    run.Stop();
    EXPECT_EQ(run.state(), ChallengeManager::State::rewards);
    EXPECT_EQ(run.completedLevelCount(), 1);
}

}  // namespace
}  // namespace rumble
