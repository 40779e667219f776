/*
 * Checks how the map runs a race frame by frame: which elements start and go, where road segments
 * lie, when the race is complete, and how rivals are placed, ranked and connected to the host. It
 * also covers the curve of the world and the camera that follows a target. Most tests build a
 * small level, put the host at a chosen z and step, since the map reacts to his position.
 */
#include "data/tables/levels/AITemplate.h"
#include "engine/core/time/Clock.h"
#include "engine/render/ShaderGlobals.h"
#include "race/camera/FollowCamera.h"
#include "race/map/CurvedMapController.h"
#include "race/rider/MotorcycleAI.h"
#include "support/MapTest.h"

namespace rumble {
namespace {

using testing::ElementsAre;

class GameWorldMapTest : public MapTest {
protected:
    int RunningCount() { return static_cast<int>(std::ranges::count_if(Elements(), &MapElement::isRunning)); }

    // Listed in the order of the child nodes, which is not their order along the road.
    std::vector<float> SegmentZs() {
        std::vector<float> zs;
        for (const Node& segment : mMap->mapSegmentsNode().children()) zs.push_back(segment.localPosition().z);
        return zs;
    }

    void AddRivals(size_t count) { mMap->InitPlayers(Rows<AITemplate>(count, AITemplate::Lis().front())); }
};

TEST_F(GameWorldMapTest, ElementsStartAndGoOneAFrameInTheOrderOfTheData) {
    BuildLevel(Entry("SlowZone/mud", 3, 10) + "," + Entry("Accelerator/boost", 3, 20) + "," +
               Entry("Accelerator/boost", 3, 30) + "," + Entry("Obstacle/cones", 3, 90) + "," +
               Entry("Accelerator/boost", 3, 40));
    Step(5);
    EXPECT_EQ(RunningCount(), 0) << "nothing starts before the race does";

    AddHost();
    // One element starts per frame. The count then stays at 3: neither the cones at 90 nor the
    // boost at 40, listed after them, runs yet.
    for (const int running : {1, 2, 3, 3}) {
        Step();
        EXPECT_EQ(RunningCount(), running);
    }

    PutHostAt(200);
    for (const size_t left : {4, 3, 2, 2}) {
        Step();
        EXPECT_EQ(Elements().size(), left);
    }
    PutHostAt(270);
    Step(2);
    ASSERT_EQ(Elements().size(), 1u);
    EXPECT_EQ(Elements()[0]->type(), MapElementType::SlowZone);
}

TEST_F(GameWorldMapTest, TheRoadIsLaidAheadFromItsFirstSegmentOn) {
    BuildLevel();
    AddHost();
    Step();
    EXPECT_THAT(SegmentZs(), ElementsAre(80, 0, 40));
    // 1010 lies on the segment that begins at 1000, which is 25 lengths of 40, and two more follow
    // ahead of it.
    PutHostAt(1010);
    Step();
    EXPECT_THAT(SegmentZs(), ElementsAre(1040, 1080, 1000));
}

TEST_F(GameWorldMapTest, TheNearestFinishEndsTheRaceUntilTheMapIsStopped) {
    BuildLevel(Entry("Terminal/finish", 0, 300) + "," + Entry("Terminal/finish", 0, 99));
    AddHost(0, 150);
    Step();
    // The length is the nearest finish plus 1, here 99 + 1 = 100, so a host at 150 has done 1.5 of
    // it. The order in the data does not matter, as the finish at 300 comes first there.
    EXPECT_FLOAT_EQ(mMap->gameProgress(), 1.5f) << "nobody listens";

    int completions = 0;
    mMap->onGameCompleted.Add([&] { ++completions; });
    Step(2);
    mMap->Stop();
    Step();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(mMap->gameProgress(), 1);
}

TEST_F(GameWorldMapTest, TheGridUsesFreeCellsAndSkipsABlockedRow) {
    const std::string_view allButTheRightCell = R"("sx": 8.0, "sy": 2.0, "sz": 1.0)";
    BuildLevel(Entry("AirBlock/air_block", -1.3f, 4, allButTheRightCell) + "," +
               Entry("AirBlock/air_block", 0, 8, allButTheRightCell));
    AddRivals(3);
    // Three rivals are asked for but two are placed. The row at z 4 has its right cell free, the
    // row at z 8 has none, and the next rival stands at z 12.
    ASSERT_EQ(mMap->players().size(), 2u);
    EXPECT_THAT(mMap->players()[0]->node().position(), IsNear(Vec3(24.0f / 7, 0, 4)));
    EXPECT_EQ(mMap->players()[1]->node().position().z, 12);
}

TEST_F(GameWorldMapTest, RivalsAreRankedRelayedAndToldOfEachNewHost) {
    BuildLevel();
    AddRivals(2);
    auto& last = dynamic_cast<MotorcycleAI&>(*mMap->players()[0]);
    // The first host is destroyed at once, so the rival must drop him and take the second as its
    // host.
    AddHost(0, 6).node().DestroyNow();
    AddHost(0, 6);
    mMap->SortPlayerRank();
    EXPECT_EQ(mMap->players().size(), 3u);
    EXPECT_EQ(mHost->rank, 1);
    EXPECT_EQ(last.rank, 2);
    EXPECT_EQ(last.host.get(), mHost.get());

    const Motorcycle* victim = nullptr;
    mMap->onAIBeAttacked.Add([&](Motorcycle& sender, Motorcycle*, int) { victim = &sender; });
    // The qualified name calls the base class's version directly, past any override.
    last.Motorcycle::BeAttacked(1);
    EXPECT_EQ(victim, &last);
}

TEST_F(GameWorldMapTest, TheCurveTextureBendsTheWorldByDistance) {
    Node& camera = Node::Create("camera");
    CurvedMapController::Append(camera, "Levels/Curves/none", 100);
    EXPECT_TRUE(camera.components().empty());

    auto texture = std::make_shared<Texture>(IVec2(1, 2));
    texture->Update({0, 0}, {1, 2}, std::array{Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}});
    camera.Add<CurvedMapController>().Init(texture, 100);
    // Each bend is a colour channel minus 0.5, red for X and green for Z. At z 0 red is 1 and
    // green 0, giving 0.5 and -0.5; halfway both are 0.5, so the road is straight; at 100 the
    // signs are swapped.
    for (const auto& [z, bend] : {std::pair{0.0f, 0.5f}, {50, 0}, {100, -0.5f}}) {
        camera.setPosition({0, 0, z});
        Step();
        EXPECT_NEAR(ShaderGlobals::GetFloat(ShaderGlobals::kCurveX), bend, 1e-3);
        EXPECT_NEAR(ShaderGlobals::GetFloat(ShaderGlobals::kCurveZ), -bend, 1e-3);
    }
}

TEST_F(GameWorldMapTest, TheCameraSettlesBehindItsTargetEvenWhileTheClockStands) {
    const Node& rig = Build(R"({"position": [0, 4, -6], "FollowCamera": {}})");
    Node& target = Build(R"({"position": [10, 1, 50]})");
    Clock::setScale(0);
    Step(5);
    EXPECT_THAT(rig.position(), IsNear(Vec3(0, 4, -6)));
    rig.Get<FollowCamera>().Target = target;
    RunFor(2);
    // The rig's starting place serves as its offset in height and depth: 1 + 4 = 5 and 50 - 6 =
    // 44.
    EXPECT_THAT(rig.position(), IsNear(Vec3(9, 5, 44)));
}

}  // namespace
}  // namespace rumble
