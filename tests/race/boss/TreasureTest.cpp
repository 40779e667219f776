/*
 * Checks the treasure chest from its entrance to a hit, a miss or its departure. The fixture gives
 * the rider a rocket before it creates the treasure for him, and ShootAfter launches the warhead
 * at a chosen moment of the sight's swing. The outcome arrives later through a callback, so the
 * tests run on before they look.
 */
#include "engine/scene/Templates.h"
#include "race/boss/Rocket.h"
#include "race/boss/Treasure.h"
#include "race/rider/Player.h"
#include "support/MapTest.h"

namespace rumble {
namespace {

using testing::ElementsAre;

class TreasureTest : public MapTest {
protected:
    TreasureTest() {
        Player& rider = *AddHost(2, 10).player();
        mRocket = Templates::Instantiate("Models/Weapons/launcher#launcher").Add<Rocket>().AppendToPlayer(rider);
        mTreasure = Treasure::Create(rider);
    }

    /// The sight crosses the middle after 1.5 s, and is farthest out after 1 s.
    void ShootAfter(double seconds) {
        RunFor(seconds);
        mTreasure->BeAttacked(mRocket->warHead(), [this](bool hit) { mOutcomes.push_back(hit); });
    }

    Ref<Rocket> mRocket;
    Ref<Treasure> mTreasure;
    // A list rather than a flag, so that a callback that came twice would show.
    std::vector<bool> mOutcomes;
};

TEST_F(TreasureTest, ItDropsInAheadOfTheRiderAndFliesOffUnshot) {
    int entrances = 0;
    mTreasure->onEnterCompleted.Add([&] { ++entrances; });
    RunFor(2);
    EXPECT_EQ(entrances, 1);
    // The rider started at z 10, so the chest hangs 15 ahead of him, in the middle of the road
    // although he rides at x 2.
    EXPECT_THAT(mTreasure->box()->position(), IsNear(Vec3(0, 1, 25), 0.1f));
    EXPECT_THAT(mRocket->node().position(), IsNear(mHost->player()->rockectMountPoint().position()));

    mTreasure->Leave();
    // Once it is leaving, the chest must rise without following him: z stays 25 although he is now
    // at 100.
    PutHostAt(100);
    RunFor(1);
    EXPECT_THAT(mTreasure->box()->position(), IsNear(Vec3(0, 9, 25), 0.1f));
}

TEST_F(TreasureTest, AShotWithTheSightInTheMiddleHitsEvenIfTheRiderIsGone) {
    ShootAfter(1.5);
    mHost->node().Destroy();
    RunFor(4);
    EXPECT_THAT(mOutcomes, ElementsAre(true));
    EXPECT_EQ(mTreasure->box(), nullptr);
}

TEST_F(TreasureTest, AShotWithTheSightFarOutMissesAndTheChestEscapes) {
    ShootAfter(1);
    RunFor(4);
    EXPECT_THAT(mOutcomes, ElementsAre(false));
    EXPECT_GT(mTreasure->box()->position().y, 8);
}

}  // namespace
}  // namespace rumble
