/*
 * Checks what the application does with neither a device nor a server behind it: adverts call back
 * inside the call that shows them, and remote settings fall back to the caller's defaults.
 */
#include "framework/platform/VeskApplication.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using OffDeviceTest = EngineTest;

TEST_F(OffDeviceTest, AdvertsAreReadyHalfTheTimeAndCompleteInsideTheCall) {
    VeskApplication& application = VeskApplication::Instance();
    int ready = 0;
    int paid = 0;
    int closed = 0;
    for (int round = 0; round < 400; ++round) {
        ready += application.IsIncentivizedAdAvailable();
        application.ShowIncentivizedAd([&](bool earned) { paid += earned; });
        application.ShowInterstitialAd([&] { ++closed; });
    }
    // With even odds, 400 draws have a standard deviation of 10, so the margin of 40 is four
    // deviations wide.
    EXPECT_NEAR(ready, 200, 40);
    EXPECT_EQ(paid, 400);
    EXPECT_EQ(closed, 400);
}

TEST_F(OffDeviceTest, WithoutServersTheGameRunsOnItsDefaults) {
    const VeskApplication& application = VeskApplication::Instance();
    RunFor(1);
    EXPECT_THAT(mLog.Take(Log::Level::warning), testing::SizeIs(1));
    EXPECT_TRUE(application.CanAdsByRemote());
    EXPECT_EQ(application.GetRemoteInt("challengeCost", 3), 3);
}

}  // namespace
}  // namespace rumble
