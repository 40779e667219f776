/*
 * Lets `RunMonkey` play on a new and an advanced profile, where it must find more than a minimum
 * of targets, and checks that it throws when the screen offers no way on.
 */
#include "playtest/Monkey.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

using namespace testing;

constexpr double kPlaySeconds = 150;

using MonkeyTest = PlayerTest;

TEST_F(MonkeyTest, BreaksNothingOnANewProfile) {
    Launch();
    EXPECT_GT(RunMonkey(game(), kPlaySeconds).targets, 1);
}

TEST_F(MonkeyTest, BreaksNothingOnAnAdvancedProfile) {
    Arrive(24, {{"coin", 5000}, {"gem", 900}, {"flag", 60}});
    EXPECT_GT(RunMonkey(game(), kPlaySeconds).targets, 5);
}

TEST_F(MonkeyTest, NoticesAScreenWithNoWayOn) {
    mOptions.framesPerSecond = 10;
    Launch();
    // Both nodes are switched off to leave the monkey nothing to go on with.
    game().Find("FullScreenEvent").parent()->setActive(false);
    game().Find("GameScene").setActive(false);
    EXPECT_THAT([&] { RunMonkey(game(), 400); }, ThrowsMessage<Error>(HasSubstr("no way on")));
}

}  // namespace
}  // namespace rumble
