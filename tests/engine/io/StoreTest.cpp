/*
 * Checks that saved values survive restarts, kills, slow or full disks, missing rights and damaged
 * files. Most cases write through Store, step or restart the engine, and compare either what Store
 * then returns or what OnDisk reads from the file itself. Helper classes create the trouble for as
 * long as they live and undo it in their destructors, so the braces in a test mark when the disk
 * is bad.
 */
#include "engine/io/SettingsFile.h"
#include "engine/io/Store.h"
#include "playtest/RawSettings.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

namespace rumble {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class StoreTest : public EngineTest {
protected:
    // Restricted may act as another user, who must still be able to enter this folder.
    StoreTest() { fs::permissions(mFolder.path(), fs::perms(0755)); }

    FilePath file() const { return mOptions.persistentFolder / "settings.db"; }

    // Reads the file directly, past the values that Store holds in memory.
    Store::Values OnDisk() const {
        Store::Values values;
        SettingsFile(file(), SettingsFile::Access::readWrite).ReadInto(values);
        return values;
    }

    /// Quits a run that has saved five coins.
    void SaveCoins() {
        Store::SetInt("coin", 5);
        Restart();
    }

    /// In a child process: trades a coin for a gem in every frame, and reports each finished frame.
    [[noreturn]] void TradeUntilKilled(int reportPipe) {
        // Carries on from the gems saved by earlier rounds. Coins are always minus the gems, so a
        // half-saved frame shows as a mismatch.
        for (int frame = Store::GetInt("gem") + 1;; ++frame) {
            Store::SetInt("coin", -frame);
            // Makes each save large and different from the last, which widens the time in which a
            // kill can hit it.
            Store::SetString("filler", std::string(20'000, static_cast<char>('a' + frame % 26)));
            Store::SetInt("gem", frame);
            Step();
            // Comes after the step, so a reported frame is one whose save must last. _exit skips
            // the cleanup that the child has inherited from the test process.
            if (write(reportPipe, &frame, sizeof frame) < 0) _exit(EXIT_FAILURE);
        }
    }

    /// Returns the last frame that the killed process had finished.
    int KillWhileTrading(std::chrono::microseconds after) {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process");
        if (child == 0) TradeUntilKilled(reports[1]);
        // While the parent held this end open, reading would never meet the end of the pipe.
        close(reports[1]);
        int finished = 0;
        // At the end of the pipe it returns false and leaves the last number in place.
        const auto readReport = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
        // Waits for the first frame, so that the delay is not spent on starting the child.
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(after);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (readReport()) continue;
        close(reports[0]);
        return finished;
    }
};

/// No file can grow while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mLimit);
        // Only the soft limit drops. The hard one stays, or the limit could not be raised again.
        const rlimit none{0, mLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &mLimit);
        std::signal(SIGXFSZ, mHandler);
    }

private:
    rlimit mLimit{};
    // Going over the limit raises this signal, which would end the process; when it is ignored,
    // the write fails instead. As a member initialiser it takes effect before the constructor
    // lowers the limit.
    sighandler_t mHandler = std::signal(SIGXFSZ, SIG_IGN);
};

/// Holds each save back until it is let go, as a slow disk would, and tells whether one was held until it gave up.
class SlowDisk {
public:
    SlowDisk() {
        Store::setDiskDelay([this] {
            // Bounds the wait, so that a frame blocked by mistake fails the test instead of
            // hanging it.
            constexpr auto kPatience = std::chrono::seconds(10);
            if (mLetGo.wait_for(kPatience) != std::future_status::ready) mGaveUp = true;
        });
    }
    // The order matters: a held save still uses this object, so it is released and awaited before
    // the hook is taken away.
    ~SlowDisk() {
        LetGo();
        Store::AwaitSaves();
        Store::setDiskDelay(nullptr);
    }

    void LetGo() {
        // Both a test and the destructor may call this, and a promise throws when it is set twice.
        if (!std::exchange(mLetGone, true)) mRelease.set_value();
    }
    bool gaveUp() const { return mGaveUp; }

private:
    std::promise<void> mRelease;
    // Shared, because several saves may wait on it; once released, it lets all later ones pass
    // too.
    std::shared_future<void> mLetGo = mRelease.get_future().share();
    bool mLetGone = false;
    std::atomic<bool> mGaveUp = false;
};

/// Takes rights to a file away for a while, from the superuser too.
class Restricted {
public:
    Restricted(FilePath path, fs::perms kept) : mPath(std::move(path)) {
        constexpr uid_t kNobody = 65534;
        // Rights change before the user does, since the other user could not change them. The
        // destructor goes the opposite way.
        fs::permissions(mPath, kept);
        // The superuser is not bound by file rights, so the test steps down to an ordinary user.
        // Only the effective user changes, which allows the way back.
        EXPECT_EQ(seteuid(mUser == 0 ? kNobody : mUser), 0);
    }
    ~Restricted() {
        EXPECT_EQ(seteuid(mUser), 0);
        fs::permissions(mPath, fs::perms::owner_all);
    }

private:
    FilePath mPath;
    uid_t mUser = geteuid();
};

TEST_F(StoreTest, KeepsEachValueWithItsTypeAcrossRuns) {
    // 25 characters, a zero byte and two characters of three bytes each make 32. It serves as key
    // and value, so neither the quote nor the zero may end it early.
    const std::string awkward("'; DROP TABLE settings;--\0金币", 32);
    Store::SetInt("lowest", INT_MIN);
    Store::SetFloat("whole", 3);
    Store::SetFloat("tenth", 0.1f);
    Store::SetString("digits", "007");
    Store::SetString("empty", "");
    Store::SetString(awkward, awkward);
    Store::SetInt("gone", 1);
    // Puts "gone" into the file, so that its removal has to reach the file too.
    Step();
    Store::Remove("gone");
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): what the store held before, kept apart.
    const Store::Values before = Store::all();

    Restart();
    EXPECT_EQ(Store::all(), before);
    EXPECT_FALSE(Store::Has("gone"));
    EXPECT_EQ(Store::GetString("digits"), "007");
    // Values are not converted: a string of digits and a float that is whole both give the
    // default.
    EXPECT_EQ(Store::GetInt("digits", -1), -1);
    EXPECT_EQ(Store::GetInt("whole", -1), -1);

    Store::RemoveAll();
    Restart();
    EXPECT_THAT(Store::all(), IsEmpty());
}

TEST_F(StoreTest, WritesMadeWhileAFrameIsSavedGoWithTheNext) {
    Store::SetInt("coin", 1);
    // Returns without waiting for the save, so the next two writes fall while it may still be
    // running. They must not slip into it.
    mRuntime->Step(0.1);
    Store::SetInt("coin", 2);
    Store::SetInt("gem", 3);
    mRuntime->AwaitSaves();
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("coin", Store::Value(1))));
    Step();
    EXPECT_THAT(OnDisk(), ElementsAre(Pair("coin", Store::Value(2)), Pair("gem", Store::Value(3))));
}

TEST_F(StoreTest, OnlyAQuietWriteLeavesTheFramesToGoOnWhileTheDiskIsSlow) {
    // A frame of the game, which leaves its saves running as the window does.
    const auto frame = [this] { mRuntime->Step(0.1); };
    Store::SetInt("coin", 3);
    Step();
    {
        SlowDisk disk;
        Store::SetQuietly("tally", 1.5f);
        frame();
        // The first quiet save is still held, yet this frame must not wait for it.
        frame();
        Store::SetQuietly("tally", 2.5f);
        frame();
        EXPECT_THAT(OnDisk(), ElementsAre(Pair("coin", Store::Value(3))));
        // A write that a frame shows waits for the quiet one, then for its own save.
        Store::SetInt("coin", 4);
        // Has to come before the next frames, which wait for the disk now that a normal write is
        // pending.
        disk.LetGo();
        frame();
        frame();
        EXPECT_FALSE(disk.gaveUp());
        EXPECT_THAT(OnDisk(), ElementsAre(Pair("coin", Store::Value(4)), Pair("tally", Store::Value(2.5f))));
    }
    SlowDisk disk;
    Store::SetInt("coin", 5);
    frame();
    // The next frame blocks this thread until the save is done, so another one must let the disk
    // go.
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        disk.LetGo();
    });
    frame();
    letGo.join();
    // Nothing awaited the save here; the value is on disk because the second frame waited for it.
    EXPECT_EQ(OnDisk().at("coin"), Store::Value(5));
}

TEST_F(StoreTest, AKillLeavesEveryFinishedFrameAndNoHalfOne) {
    for (int round = 0; round < 12; ++round) {
        // The delays run from 0 to 4070 microseconds, to hit different points of a frame.
        const int finished = KillWhileTrading(std::chrono::microseconds(370 * round));
        // One more than reported is right too: the kill may fall between the save and its report.
        EXPECT_THAT(Store::GetInt("gem"), AnyOf(finished, finished + 1));
        EXPECT_EQ(Store::GetInt("coin"), -Store::GetInt("gem"));
        Restart();
    }
}

TEST_F(StoreTest, AFullDiskIsLoggedOnceAndTheSaveIsTriedAgain) {
    Store::SetInt("coin", 5);
    Step();
    {
        const FullDisk full;
        Store::SetInt("gem", 7);
        // Many frames pass with the save failing, yet only one error may be logged.
        RunFor(5);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));
    // Nothing new is written, so the save that succeeds here is a repeat of the failed one.
    RunFor(3);
    EXPECT_THAT(mLog.Take(Log::Level::info), Contains(HasSubstr("saved again")));
    Restart();
    EXPECT_THAT(Store::all(), ElementsAre(Pair("coin", Store::Value(5)), Pair("gem", Store::Value(7))));
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesItsProgress) {
    SaveCoins();
    const Restricted readOnly(mOptions.persistentFolder, fs::perms(0555));
    Store::SetInt("coin", Store::GetInt("coin") + 1);
    Step();
    // The new value counts for this run although it never reached the disk.
    EXPECT_EQ(Store::GetInt("coin"), 6);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot save")));
}

TEST_F(StoreTest, AnIntegerWiderThanAnIntIsRefusedNotCut) {
    // 4294967301 is 2^32 + 5 and would become a believable 5 if cut to 32 bits. The gems lie one
    // below the smallest int, and the last two values are the limits themselves.
    WriteRawSettings(file(), ParseJson(R"({"coin": 4294967301, "gem": -2147483649, "flag": 2147483647,
                                           "lowest": -2147483648})"));
    Restart();
    EXPECT_EQ(Store::GetInt("coin", -1), -1);
    EXPECT_FALSE(Store::Has("gem"));
    EXPECT_EQ(Store::GetInt("flag"), INT_MAX);
    EXPECT_EQ(Store::GetInt("lowest"), INT_MIN);
    EXPECT_THAT(mLog.Take(Log::Level::warning),
                ElementsAre(HasSubstr("\"coin\" is ignored: 4294967301 is no int"), HasSubstr("\"gem\"")));
    Store::SetInt("coin", 5);
    Restart();
    EXPECT_EQ(Store::GetInt("coin"), 5);
}

TEST_F(StoreTest, AFileThatCouldNotBeReadIsNotOverwritten) {
    SaveCoins();
    {
        const Restricted unreadable(file(), fs::perms::none);
        EXPECT_EQ(Store::GetInt("coin"), 0);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot read")));
    // The file is writable again by now, but this run never saw its contents. Its write must not
    // replace them, so the next run still finds 5.
    Store::SetInt("coin", 1);
    Restart();
    EXPECT_EQ(Store::GetInt("coin"), 5);
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideWhole) {
    SaveCoins();
    const std::string sound = Files::Read(file());
    // Four kinds of damage: all rubbish, a sound first half, a file cut to five eighths, and one
    // that lacks just its last byte.
    const std::string damaged[] = {std::string(sound.size(), 'x'),
                                   sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, 'x'),
                                   sound.substr(0, sound.size() * 5 / 8), sound.substr(0, sound.size() - 1)};
    for (const std::string& bytes : damaged) {
        Restart();
        // Comes right after a restart and before the store is used, so SaveCoins is the first to
        // meet the damage.
        Files::Replace(file(), bytes);
        SaveCoins();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_EQ(Store::GetInt("coin"), 5);
    }
    // file() returns a new path each time, so the suffix changes only that copy. The numbers
    // follow the order of the damage.
    EXPECT_TRUE(Files::Read(file() += ".damaged1") == damaged[0]);
    EXPECT_TRUE(Files::Read(file() += ".damaged2") == damaged[1]);
    EXPECT_TRUE(Files::Read(file() += ".damaged3") == damaged[2]);
    EXPECT_TRUE(Files::Read(file() += ".damaged4") == damaged[3]);
}

}  // namespace
}  // namespace rumble
