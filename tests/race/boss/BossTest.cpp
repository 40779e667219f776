/*
 * Sets a boss on a bare road against a rider with plenty of HP and runs both for simulated seconds
 * or single frames. The fixture creates the boss first, then the rider, who becomes its target,
 * and only then calls Play. Rockets are handed to the boss directly, and hits on the rider are
 * counted in mHits through his event. Each test runs for both bosses.
 */
#include "data/tables/levels/BossTemplate.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/sound/SampleSound2D.h"
#include "race/boss/Boss.h"
#include "support/MapTest.h"

namespace rumble {
namespace {

constexpr int kPlentyOfHP = 100000;

int NodeCount() {
    int count = 0;
    for (Node& root : World::topLevel()) root.Walk([&](const Node&) { ++count; });
    return count;
}

class BossTest : public MapTest, public testing::WithParamInterface<const char*> {
protected:
    BossTest() {
        BuildLevel();
        mBoss = Boss::Create(*BossTemplate::Require(GetParam()));
        // Kept apart from mBoss, which turns empty when the boss dies, while the tests still need
        // the node's position.
        mBossNode = mBoss->node();
        SendInHost(0);
        mBoss->Play();
    }

    // Also brings in a successor after a rider is destroyed. HP, drive and the hit counter belong
    // to the single rider, so they are set up anew each time.
    void SendInHost(float z) {
        mBoss->target = AddHost(0, z).node();
        mHost->HP = kPlentyOfHP;
        mHost->drive = true;
        mHost->onBeAttacked.Add([this](Motorcycle&, Motorcycle*, int) { ++mHits; });
    }

    void FireRocket() {
        Node& warhead = Templates::Instantiate("Models/Weapons/launcher#warhead");
        warhead.setPosition(mHost->node().position() + kUp);
        mBoss->BeAttacked(warhead, *mHost);
    }

    Ref<Boss> mBoss;
    Ref<Node> mBossNode;
    int mHits = 0;
};

TEST_P(BossTest, RocketsTakeItThroughItsPhasesAndBreakItApart) {
    const BossTemplate& row = mBoss->templateRow();
    int deaths = 0;
    mBoss->onDeath.Add([&] { ++deaths; });
    const Ref<Node> hull = mBossNode->Descendant("hull");
    RunFor(3);
    for (int lost = 0; lost < row.maxHP; ++lost) {
        ASSERT_EQ(mBoss->HP(), row.maxHP - lost);
        // Integer division splits the HP into three equal phases. With a maxHP of 6, losses of 0
        // and 1 give index 0, 2 and 3 give 1, and 4 and 5 give 2.
        EXPECT_EQ(&mBoss->attribute(), row.attributeList[lost * 3 / row.maxHP].get());
        FireRocket();
        RunFor(2);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(mBoss);
    EXPECT_EQ(hull->parent(), nullptr);
    EXPECT_GT(hull->position().z, mBossNode->position().z + 5);
    EXPECT_GT(hull->position().y, 0);
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("1029"));
}

TEST_P(BossTest, ItOutlivesThePlayerAndAttacksHisSuccessor) {
    RunFor(3);
    const float z = mHost->node().position().z;
    FireRocket();
    // The rocket is still in flight at this point, so it arrives without the rider who fired it.
    mHost->node().Destroy();
    RunFor(10);
    EXPECT_EQ(mBoss->HP(), mBoss->templateRow().maxHP) << "an orphaned rocket does no harm";

    SendInHost(z);
    RunFor(15);
    EXPECT_GT(mHits, 0);
}

TEST_P(BossTest, AVolleyIsAnnouncedAndHitsOnlyARiderWhoHoldsHisLine) {
    const Node& warning = mBossNode->DirectChild("warning");
    // Waits for a warning to appear and to go out, then counts the hits of the next two seconds.
    // The steering function gets the seconds since the warning ended.
    const auto rideThroughVolley = [&](auto steer) {
        mHits = 0;
        while (!warning.active()) Step();
        while (warning.active()) Step();
        for (int frame = 0; frame < 2 * mFramesPerSecond; ++frame) {
            steer(static_cast<float>(frame) / static_cast<float>(mFramesPerSecond));
            Step();
        }
        return mHits;
    };
    RunFor(5);
    int hitsWhenStill = 0;
    int hitsWhenSwerving = 0;
    // Each round starts at -4 * side and sweeps to the other edge, from 0.3 s to 1.6 s, passing
    // the middle at 0.95 s. The next round has the opposite sign and so begins where this one
    // ended.
    for (const float side : {1.0f, -1.0f, 1.0f, -1.0f}) {
        mHost->targetX = -4 * side;
        hitsWhenStill += rideThroughVolley([](float) {});
        // A human's reaction, then one steady sweep across the road.
        hitsWhenSwerving += rideThroughVolley([&](float t) { mHost->targetX = side * Lerp(-4, 4, (t - 0.3f) / 1.3f); });
    }
    EXPECT_GE(hitsWhenStill, 3);
    EXPECT_EQ(hitsWhenSwerving, 0);
}

TEST_P(BossTest, ALongFightKeepsItsDistanceItsRocketsAndItsNodeCount) {
    int pickUps = 0;
    mHost->onGetRocket.Add([&](Collider&) { ++pickUps; });
    mHost->targetX = 1.4f;
    RunFor(30);
    const int earlyCount = NodeCount();
    RunFor(270);

    EXPECT_NEAR(mBossNode->position().z - mHost->node().position().z, mBoss->attribute().keepDistance, 3);
    EXPECT_LE(std::abs(mBossNode->position().x), mBoss->templateRow().halfRoadWidth + 0.01f);
    EXPECT_GT(pickUps, 10);
    // The leeway covers nodes that come and go. A leak of one node a second would add 270 and
    // fail.
    EXPECT_LT(NodeCount(), earlyCount + 100);
}

INSTANTIATE_TEST_SUITE_P(Both, BossTest, testing::Values("car:1", "copter:1"));

}  // namespace
}  // namespace rumble
