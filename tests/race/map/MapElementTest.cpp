#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "race/map/elements/MapElementAnimated.h"
#include "race/map/elements/MapElementGem.h"
#include "race/map/elements/MapElementJumpingPlatform.h"
#include "race/map/elements/MapElementVehicle.h"
#include "race/map/elements/MapElementWalker.h"
#include "support/MapTest.h"

namespace rumble {
namespace {

class MapElementTest : public MapTest {
protected:
    void EnterAll() {
        for (MapElement* element : Elements()) element->Enter();
    }

    /// A motorcycle's weight, sliding along the road.
    RigidBody& Hurl(const Vec3& from, const Vec3& velocity) {
        Node& ball = Build(R"({"layer": "Motor", "RigidBody": {"mass": 400},
            "SphereCollider": {"center": [0, 0.5, 0], "radius": 0.5, "material": "Physic Material/slippy"}})");
        ball.setPosition(from);
        ball.Get<RigidBody>().setVelocity(velocity);
        return ball.Get<RigidBody>();
    }
};

TEST_F(MapElementTest, OnlyThePlayerTakesAGemAndOnlyOnce) {
    BuildLevel(Entry("Treasure/gem", 0, 30, R"("py": 0.9)") + "," + Entry("Treasure/gem", 3, 30, R"("py": 0.9)"));
    const Ref<MapElement> offHisLine = Elements()[1];
    int taken = 0;
    MapElementGem::onHostGetted().Add([&] { ++taken; });
    AddHost();
    Hurl({3, 0, 20}, {0, 0, 20});
    RideTo(40);
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(offHisLine->isRunning());
}

TEST_F(MapElementTest, EveryObstacleStandsOnceEnteredAndScattersWhenHit) {
    for (const char* name : {"barrels", "barrier", "cones", "crates", "hay", "tyres"}) {
        SCOPED_TRACE(name);
        BuildLevel(Entry(std::string("Obstacle/") + name, 0, 30));
        const std::vector<RigidBody*> pieces = Elements<RigidBody>();
        std::vector<Vec3> built;
        built.reserve(pieces.size());
        for (const RigidBody* piece : pieces) built.push_back(piece->node().position());
        EnterAll();
        RunFor(3);
        for (size_t index = 0; index < pieces.size(); ++index) {
            EXPECT_THAT(pieces[index]->node().position(), IsNear(built[index], 0.08f));
        }

        Hurl({-0.4f, 0, 25}, {0, 0, 25}).node().DestroyAfter(0.5f);
        RunFor(0.6);
        EXPECT_GT(pieces[0]->node().position().z, 33);
        mMap->mapElementsNode().DestroyNow();
    }
}

TEST_F(MapElementTest, OnlyARampWithALauncherHasARocket) {
    BuildLevel(Entry("Accelerator/ramp", -3, 30) + "," + Entry("Accelerator/rocket_ramp", 3, 30));
    EnterAll();
    EXPECT_EQ(Elements<MapElementJumpingPlatform>()[0]->rocket(), nullptr);
    EXPECT_NE(Elements<MapElementJumpingPlatform>()[1]->rocket(), nullptr);
}

TEST_F(MapElementTest, AnOffscreenPropWaitsForTheCameraAndThenOvertakesIt) {
    Node& camera = Build(R"({"Camera": {"main": true}})");
    BuildLevel(Entry("Animated/plane", 0, 30, R"("py": 8.0, "rx": 0, "ry": 0, "rz": 0)"));
    const Node& prop = Elements()[0]->node().children()[0];
    EnterAll();
    RunFor(3.5);
    EXPECT_FALSE(prop.active());
    camera.setPosition({0, 0, 31});
    RunFor(2);
    EXPECT_TRUE(prop.active());
    EXPECT_GT(prop.position().z, 70);
}

TEST_F(MapElementTest, AVehicleBrakesForWhatIsAheadAndDrivesOnWhenItIsGone) {
    BuildLevel(Entry("Vehicle/van", 3.8f, 10, R"("ry": 0)"));
    const Node& van = Elements()[0]->node();
    Node& block = Build(R"({"position": [3.8, 1, 40], "BoxCollider": {"size": 2, "trigger": true}})");
    RunFor(1);
    EXPECT_EQ(van.position().z, 10);

    EnterAll();
    RunFor(12);
    EXPECT_NEAR(van.position().z, 31, 1.5);
    block.Destroy();
    RunFor(6);
    EXPECT_THAT(van.Get<RigidBody>().velocity(), IsNear(Vec3(0, 0, 4), 0.2f));
}

TEST_F(MapElementTest, AVehicleHitByTwoRidersAtOnceBurstsOnceIntoBurntParts) {
    BuildLevel(Entry("Vehicle/car", 0, 10, R"("ry": 0)"));
    const Ref<MapElement> car = Elements()[0];
    int strikes = 0;
    MapElementVehicle::onBeStriked().Add(
        [&](MapElementVehicle&, const Contact& contact) { strikes += contact.body != nullptr; });
    EnterAll();
    for (const float x : {-0.6f, 0.6f}) Hurl({x, 0, 4}, {0, 0, 25});
    RunFor(2);

    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(car);
    EXPECT_EQ(Elements<RigidBody>().size(), 8u);
    for (RigidBody* part : Elements<RigidBody>()) {
        EXPECT_FLOAT_EQ(part->node().Get<MeshRenderer>().material()->color.r, 0.1f);
        EXPECT_GT(part->node().position().y, -1);
    }
}

TEST_F(MapElementTest, AWalkerTurnsAtTheRailAndWalksOn) {
    BuildLevel(Entry("Walker/worker", 2, 20, R"("ry": 90)"));
    const Node& walker = Elements()[0]->node();
    EnterAll();
    RunFor(12);
    EXPECT_NEAR(walker.position().x, 3.6f, 0.3f);
    EXPECT_GT(walker.position().z, 23);
}

TEST_F(MapElementTest, ASquareHitThrowsAWalkerAndAGlancingOneDoesNot) {
    BuildLevel(Entry("Walker/granny", 0, 20, R"("ry": 0)"));
    const MapElementWalker& walker = *Elements<MapElementWalker>()[0];
    int strikes = 0;
    MapElementWalker::onBeStriked().Add([&](MapElementWalker&, Collider&) { ++strikes; });
    EnterAll();

    const RigidBody& brushing = Hurl({0.82f, 0, 19.9f}, {0, 0, 5});
    RunFor(0.3);
    EXPECT_EQ(strikes, 0);
    EXPECT_NEAR(brushing.velocity().z, 5, 0.5);
    brushing.node().Destroy();

    const RigidBody& square = Hurl({0, 0, 18}, {0, 0, 24});
    RunFor(0.15);
    EXPECT_EQ(strikes, 1);
    EXPECT_NEAR(square.velocity().z, 12, 1);
    RunFor(3);
    EXPECT_GT(walker.refz(), 35) << "he is removed by where he lies";
    EXPECT_NEAR(walker.node().Descendant("Bip001 Head").position().y, 0.5f, 0.6f);
}

}  // namespace
}  // namespace rumble
