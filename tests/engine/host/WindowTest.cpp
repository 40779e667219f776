/*
 * Opens real windows and checks what they do to the process around them: how they take over the
 * quit signals and give them back, and how many threads a software driver gets. Signal handlers
 * and environment variables belong to the whole process, so scopes decide when each window closes
 * and each setting is restored.
 */
#include "engine/core/Run.h"
#include "engine/host/Window.h"
#include "support/EngineTest.h"

#include <csignal>
#include <filesystem>
#include <fstream>

namespace rumble {
namespace {

using WindowTest = EngineTest;

// A program that a script starts in the background inherits an ignored SIGINT.
TEST_F(WindowTest, SigintAndSigtermQuitAsClosingDoesEvenWhenTheyWereIgnoredAndOnlyWhileItIsOpen) {
    // The last 0 keeps a video driver that the caller has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, SIG_IGN);
        {
            Window window("Rumbleway", {64, 64});
            window.PumpEvents();
            EXPECT_FALSE(Run::exitCode());
            std::raise(signal);
            window.PumpEvents();
            EXPECT_EQ(Run::exitCode(), 0) << strsignal(signal);
        }
        // Starts the next signal without the exit code that this one has set.
        Restart();
        // The window is closed, so the signal must be ignored again; under the default action it
        // would end the test process here.
        std::raise(signal);
        // std::signal returns the handler it replaces, so this call both reads the restored one
        // and puts the default back.
        EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_IGN) << strsignal(signal);
    }
}

/// The threads of this process that a software driver rasterises on.
int RasterThreads() {
    int count = 0;
    // Linux lists each thread of the process here, with its name in "comm".
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        count += name.starts_with("llvmpipe-");
    }
    return count;
}

/// Sets the driver's count of rasterising threads, or unsets it, for as long as it lives.
class RasterThreadsSetting {
public:
    explicit RasterThreadsSetting(const char* count) {
        // Copied, because the text that getenv points to may not survive the setenv below.
        if (const char* before = std::getenv(kName)) mBefore = before;
        if (count) setenv(kName, count, 1);
        if (!count) unsetenv(kName);
    }
    RasterThreadsSetting(const RasterThreadsSetting&) = delete;
    RasterThreadsSetting& operator=(const RasterThreadsSetting&) = delete;
    ~RasterThreadsSetting() {
        if (mBefore) setenv(kName, mBefore->c_str(), 1);
        if (!mBefore) unsetenv(kName);
    }

private:
    static constexpr const char* kName = "LP_NUM_THREADS";
    std::optional<std::string> mBefore;
};

TEST_F(WindowTest, ASoftwareDriverRasterisesOnTenThreadsAtMostUnlessThePlayerSetItsCount) {
    {
        const RasterThreadsSetting unset(nullptr);
        const Window window(std::nullopt, {64, 64});
        if (RasterThreads() == 0) GTEST_SKIP() << "the driver does not rasterise in software";
        EXPECT_LE(RasterThreads(), 10);
    }
    // Declared before the window, so that the count is in place when the driver starts and is
    // restored only after the window has closed.
    const RasterThreadsSetting two("2");
    const Window window(std::nullopt, {64, 64});
    EXPECT_EQ(RasterThreads(), 2);
}

}  // namespace
}  // namespace rumble
