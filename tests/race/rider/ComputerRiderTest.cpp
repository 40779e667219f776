/*
 * Drives computer riders through a few seconds of riding and checks how they steer, keep pace,
 * fight back, leave and show their mood. Behaviour is set by changing the row from Dummy() before
 * the rival is added with it. Riders are placed by x across the road and z along it, and those
 * expected to vanish are watched through Ref.
 */
#include "engine/render/renderers/MeshRenderer.h"
#include "race/rider/RiderTest.h"

namespace rumble {
namespace {

using ComputerRiderTest = RiderTest;

TEST_F(ComputerRiderTest, GetsRoundWhatStandsInItsLane) {
    AITemplate& row = Dummy();
    row.radarCastDistance = AITemplate::Require("pip")->radarCastDistance;
    // Far behind, so that the host takes no part in the overtaking.
    AddHost(0, -50);
    for (const float lane : {-3.0f, 0.0f, 3.0f}) {
        const Ref<Node> car = Put({lane, 1, 60}, R"("layer": "Vehicle", "BoxCollider": {"size": [2, 2, 4]})");
        // The car is 2 m wide, so even 0.9 m aside the rival heads straight for it and has to
        // steer.
        for (const float offset : {-0.9f, 0.0f, 0.9f}) {
            SCOPED_TRACE(fmt::format("lane {}, {} aside", lane, offset));
            MotorcycleAI& rival = AddRival(lane + offset, 0, row);
            rival.Play();
            RunFor(4);
            // The car ends at z 62. Reaching 68 within 4 s takes an average of 17 m/s, so a rival
            // that stops or stays stuck behind it fails.
            EXPECT_GT(PositionOf(rival).z, 68);
            rival.node().DestroyNow();
        }
        car->DestroyNow();
    }
}

TEST_F(ComputerRiderTest, KeepsNearThePlayerAndWaitsForHim) {
    AITemplate& row = Dummy();
    row.pursuitDistance = 10;
    row.pursuitWidth = 8;
    row.idlingScale = 0.7f;
    row.sprintScale = 1.5f;
    row.waitingDistance = 20;
    MotorcycleHost& host = AddHost();
    // Both start 8 m away, inside the pursuit distance of 10: one has to drop back, the other to
    // catch up.
    const MotorcycleAI& ahead = AddRival(-3, 8, row);
    const MotorcycleAI& behind = AddRival(3, -8, row);
    mMap->Play();
    RunFor(12);
    EXPECT_NEAR(PositionOf(ahead).z, PositionOf(host).z, 1.5f);
    EXPECT_NEAR(PositionOf(behind).z, PositionOf(host).z, 1.5f);

    host.drive = false;
    RunFor(8);
    EXPECT_NEAR(VelocityOf(ahead).z, 0, 0.1f);
    // Accepts a gap from 28 to 48 m, so the rival has to halt beyond the waiting distance of 20.
    EXPECT_NEAR(PositionOf(ahead).z - PositionOf(host).z, 28 + 10, 10);
}

TEST_F(ComputerRiderTest, FightsBackOnlyAfterEnoughHitsAndIfItIsTheType) {
    struct Case {
        int possibility, hits;
        bool fights;
    };
    // One hit is below the threshold of 2, two hits reach it, and at 0 percent even three change
    // nothing.
    for (const auto [possibility, hits, fights] : {Case{100, 1, false}, {100, 2, true}, {0, 3, false}}) {
        StartOver();
        AITemplate& row = Dummy();
        row.attackPossibility = possibility;
        row.hurtToBeatBack = 2;
        row.speedScale = -1;  // Never drives off.
        MotorcycleHost& host = AddHost(0, 0, "bat");
        MotorcycleAI& rival = AddRival(1.2f, 0, row);
        for (int hit = 0; hit < hits; ++hit) rival.BeAttacked(host, kZero, 0);
        rival.Play();
        // The peaceful cases run the full 3 s before RunUntil gives up and returns false.
        EXPECT_EQ(RunUntil([&] { return host.HP < 100; }, 3), fights) << possibility << "% after " << hits;
    }
}

TEST_F(ComputerRiderTest, LeavesAfterTheRaceOnceOutOfSight) {
    AddHost();
    // The two stand 4 and 6 m behind the host, on either side of the distance at which a rider is
    // removed at once.
    const Ref<Node> near = AddRival(3, -4).node();
    const Ref<Node> far = AddRival(-3, -6).node();
    mMap->Stop();
    RunFor(0.1);
    EXPECT_TRUE(near);
    EXPECT_FALSE(far);
    RunFor(5);
    EXPECT_FALSE(near);
}

TEST_F(ComputerRiderTest, ShowsNoEmojiWhileMarkedForRevenge) {
    MotorcycleAI& rival = AddRival(0, 0);
    const auto& suit = rival.node().Descendant("SkinMesh").Get<MeshRenderer>();
    rival.MarkRevenged();
    rival.ShowEmoji(true);
    EXPECT_FALSE(rival.node().FindChild("emoji"));
    EXPECT_GT(suit.material()->tint.a, 0);

    rival.UnmarkRevenged();
    rival.ShowEmoji(true);
    RunFor(0.5);
    EXPECT_FALSE(rival.node().FindChild("revenged"));
    EXPECT_EQ(suit.material()->tint.a, 0);
    Node& emoji = rival.node().DirectChild("emoji");
    EXPECT_THAT(emoji.localScale(), IsNear(kOne));
    EXPECT_LT(emoji.FindBelow<MeshRenderer>()->material()->offset.y, 0.5f) << "the happy faces are the lower half";
    // By now 1.2 s have passed since the emoji was asked for, and it has shrunk away again.
    RunFor(0.7);
    EXPECT_THAT(emoji.localScale(), IsNear(kZero));
}

}  // namespace
}  // namespace rumble
