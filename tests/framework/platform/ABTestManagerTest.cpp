/*
 * Draws players into weighted test groups and checks that a group, once stored, is kept until the
 * weights no longer include it. Zero weights leave a single possible outcome where a test needs a
 * certain result.
 */
#include "engine/io/Device.h"
#include "engine/io/Store.h"
#include "framework/platform/ABTestManager.h"
#include "support/EngineTest.h"

#include <climits>

namespace rumble {
namespace {

using ABTestManagerTest = EngineTest;

TEST_F(ABTestManagerTest, DrawsByWeight) {
    std::array<int, 4> counts{};
    for (int player = 0; player < 4000; ++player) {
        // Clearing the store makes each round a new player. The weights sum to 8, so 4000 * 6 / 8
        // = 3000 and 4000 / 8 = 500 are expected.
        Store::RemoveAll();
        ABTestManager::SetWithWeights({6, 0, 1, 1});
        ++counts.at(ABTestManager::Get());
    }
    EXPECT_NEAR(counts[0], 3000, 100);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[3], 500, 100);
}

TEST_F(ABTestManagerTest, TheGroupHoldsAcrossRunsWhileItExists) {
    ABTestManager::SetWithWeights({0, 0, 1});
    Restart();
    EXPECT_ANY_THROW(ABTestManager::Get());
    // Group 2 now has weight 0 but still exists, so it is kept.
    ABTestManager::SetWithWeights({1, 0, 0});
    EXPECT_EQ(ABTestManager::abtValue(), fmt::format("v{}.2", Device::applicationVersion()));

    // With two weights there is no group 2 any more, and a new one is drawn.
    ABTestManager::SetWithWeights({0, 1});
    EXPECT_EQ(Store::GetInt("abtest_" + ABTestManager::autoName()), 1);
}

TEST_F(ABTestManagerTest, AStoredGroupOutsideTheWeightsIsDrawnAgain) {
    // With three weights, 3 is the first index past the end.
    for (const int stored : {-1, INT_MIN, 3, INT_MAX}) {
        Store::SetInt("abtest_" + ABTestManager::autoName(), stored);
        ABTestManager::SetWithWeights({0, 1, 0});
        EXPECT_EQ(ABTestManager::Get(), 1) << stored;
        EXPECT_EQ(Store::GetInt("abtest_" + ABTestManager::autoName()), 1) << stored;
    }
}

}  // namespace
}  // namespace rumble
