#include "engine/core/Run.h"
#include "engine/host/Window.h"
#include "support/EngineTest.h"

#include <csignal>

namespace rumble {
namespace {

using WindowTest = EngineTest;

// A program that a script starts in the background inherits an ignored SIGINT.
TEST_F(WindowTest, SigintAndSigtermQuitAsClosingDoesEvenWhenTheyWereIgnoredAndOnlyWhileItIsOpen) {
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
        Restart();
        std::raise(signal);
        EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_IGN) << strsignal(signal);
    }
}

}  // namespace
}  // namespace rumble
