#pragma once

#include "playtest/Driver.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace rumble {

/// The whole game, played by touches on a profile of its own. Any logged error fails the test.
class PlaythroughTest : public testing::Test {
protected:
    PlaythroughTest() { mOptions.profile = mProfile.path(); }

    /// Starts the game with `mOptions`, quitting it first if it runs, and waits for its first scene.
    /// The stored values are given only once, so a second call shows what survives a restart.
    void Launch();
    /// Waits until the switch of scenes that is under way, or about to be, has ended.
    void AwaitScene();
    /// Waits until the node has come to rest where it can be tapped, and taps it.
    void Tap(std::string_view path, double patienceSeconds = 15);
    void Drag(Vec2 from, Vec2 to);
    /// Checks that every text on the screen fits its rectangle, and that those named by a key are filled.
    void ExpectTextsToFit();

    Driver& game() { return mGame.value(); }

    LogWatch mLog;
    TemporaryFolder mProfile;
    DriverOptions mOptions;
    std::optional<Driver> mGame;
};

}  // namespace rumble
