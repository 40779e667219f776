/*
 * Builds small levels from JSON entries, lets simulated time run, and checks where nodes stand,
 * how fast they move and which events fired. The road runs along +z, and balls thrown by Hurl take
 * the place of riders. A test that needs the untouched starting state reads it before EnterAll.
 * What may be destroyed on the way is held through Ref, which turns false once its target is gone.
 * Tests that loop over several elements clear the map's elements node after each round.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/assets/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "race/map/elements/MapElementAnimated.h"
#include "race/map/elements/MapElementGem.h"
#include "race/map/elements/MapElementJumpingPlatform.h"
#include "race/map/elements/MapElementVehicle.h"
#include "race/map/elements/MapElementWalker.h"
#include "support/MapTest.h"

#include <map>
#include <set>

namespace rumble {
namespace {

class MapElementTest : public MapTest {
protected:
    // Enters each element directly, for the tests that add no host to ride up to them.
    void EnterAll() {
        for (MapElement* element : Elements()) element->Enter();
    }

    /// A motorcycle's weight, sliding along the road.
    RigidBody& Hurl(const Vec3& from, const Vec3& velocity) {
        // With its centre 0.5 m up and a radius of 0.5 the ball just touches the road at y 0, and
        // the slippery material keeps friction from eating the speed a test counts on.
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
    // Covers the 10 m to the second gem in half a second, so that gem is touched by a moving body
    // that is not the player.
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
        // Noted before entering, so a stack that sinks or slides in the next 3 s shows up as a
        // drift of more than 8 cm.
        for (const RigidBody* piece : pieces) built.push_back(piece->node().position());
        EnterAll();
        RunFor(3);
        for (size_t index = 0; index < pieces.size(); ++index) {
            EXPECT_THAT(pieces[index]->node().position(), IsNear(built[index], 0.08f));
        }

        // At 25 m/s the ball needs about 0.2 s for the 5 m to the obstacle, and it is gone again
        // before the pieces are measured.
        Hurl({-0.4f, 0, 25}, {0, 0, 25}).node().DestroyAfter(0.5f);
        RunFor(0.6);
        EXPECT_GT(pieces[0]->node().position().z, 33);
        // The next obstacle is built at the same spot and must not start among these pieces.
        mMap->mapElementsNode().DestroyNow();
    }
}

TEST_F(MapElementTest, OnlyARampWithALauncherHasARocket) {
    BuildLevel(Entry("Accelerator/ramp", -3, 30) + "," + Entry("Accelerator/rocket_ramp", 3, 30));
    EnterAll();
    // Elements come in the order of their entries: 0 is the plain ramp, 1 the one with the
    // launcher.
    EXPECT_EQ(Elements<MapElementJumpingPlatform>()[0]->rocket(), nullptr);
    EXPECT_NE(Elements<MapElementJumpingPlatform>()[1]->rocket(), nullptr);
}

TEST_F(MapElementTest, AnOffscreenPropWaitsForTheCameraAndThenOvertakesIt) {
    Node& camera = Build(R"({"Camera": {"main": true}})");
    BuildLevel(Entry("Animated/plane", 0, 30, R"("py": 8.0, "rx": 0, "ry": 0, "rz": 0)"));
    // What is hidden and later flies is the element's first child, not the element's own node.
    const Node& prop = Elements()[0]->node().children()[0];
    EnterAll();
    RunFor(3.5);
    EXPECT_FALSE(prop.active());
    // One metre past the element at z 30. Within 2 s the prop must then be beyond z 70, at least
    // 39 m ahead of the camera.
    camera.setPosition({0, 0, 31});
    RunFor(2);
    EXPECT_TRUE(prop.active());
    EXPECT_GT(prop.position().z, 70);
}

TEST_F(MapElementTest, AVehicleBrakesForWhatIsAheadAndDrivesOnWhenItIsGone) {
    BuildLevel(Entry("Vehicle/van", 3.8f, 10, R"("ry": 0)"));
    const Node& van = Elements()[0]->node();
    Node& block = Build(R"({"position": [3.8, 1, 40], "BoxCollider": {"size": 2, "trigger": true}})");
    // Before it is entered the van must not move at all, hence the exact comparison.
    RunFor(1);
    EXPECT_EQ(van.position().z, 10);

    EnterAll();
    // At the 4 m/s checked below, 12 s would carry the van to about z 58. It has to stop near 31
    // instead, some 8 m short of the block's near face at 39.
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
    // The balls span 0.1 to 1.1 m on either side of the middle, so they miss each other and reach
    // the car in the same instant.
    for (const float x : {-0.6f, 0.6f}) Hurl({x, 0, 4}, {0, 0, 25});
    RunFor(2);

    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(car);
    EXPECT_EQ(Elements<RigidBody>().size(), 8u);
    // In 2 s a part that fell through the road would be many metres below it.
    for (RigidBody* part : Elements<RigidBody>()) EXPECT_GT(part->node().position().y, -1);
}

/// Whether the straight line from `from` to `to` passes through `box`.
bool Crosses(const Vec3& from, const Vec3& to, const Bounds& box) {
    // The fractions of the line at which it has entered, and first leaves, the box's extents on
    // the axes seen so far. Starting from 0 and 1 leaves out what lies beyond either end.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = to[axis] - from[axis];
        // A line parallel to this pair of faces is either between them all the way or never, and
        // dividing by its zero step would give infinities or NaN.
        if (step == 0) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        const float near = (box.min[axis] - from[axis]) / step;
        const float far = (box.max[axis] - from[axis]) / step;
        // Going from 0 to 10 past a box from 4 to 6 gives 0.4 and 0.6; going back from 10 to 0
        // gives them swapped, so min and max put them in order.
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
    }
    return enter <= leave;
}

/// The parts that come between the race camera and a rider at `rider`. The camera looks down at him from 5.8 m
/// behind and 5 m above, a tenth nearer the middle, and must see his head and his rear wheel, except in the last
/// 0.7 m of the way, where a part may still touch him.
std::set<std::string> InView(const std::vector<RigidBody*>& parts, const Vec3& rider) {
    // For a rider at (3.66, 0, 20) the eye is at (3.294, 5, 14.2).
    const Vec3 eye = rider * Vec3(0.9f, 1, 1) + Vec3(0, 5, -5.8f);
    std::set<std::string> seen;
    for (const RigidBody* part : parts) {
        const Bounds box = part->node().Get<Collider>().bounds();
        for (const Vec3& target : {Vec3(0, 1.6f, 0), Vec3(0, 0.4f, -0.6f)}) {
            // In the middle lane the line to the head runs 5.8 m forward and 3.4 m down, about 6.7
            // m, so stopping at 0.9 leaves out the last 0.67 m.
            if (Crosses(eye, Lerp(eye, rider + target, 0.9f), box)) seen.insert(part->node().name());
        }
    }
    return seen;
}

TEST_F(MapElementTest, AWreckKeepsItsLookAndFliesOffTheRoadOutOfTheCamerasView) {
    constexpr float kRiderMetresPerSecond = 25;
    constexpr float kStartZ = 2;
    for (const char* vehicle : {"car", "van", "bus", "pickup"}) {
        for (const float lane : {-3.66f, 0.0f, 3.66f}) {
            SCOPED_TRACE(fmt::format("{} in the lane at {}", vehicle, lane));
            BuildLevel(Entry(fmt::format("Vehicle/{}", vehicle), lane, 10, R"("ry": 0)"));
            std::map<std::string, std::shared_ptr<Material>> built;
            // The shared pointers keep the materials for comparison after the whole vehicle is
            // gone.
            for (MeshRenderer* mesh : Elements<MeshRenderer>()) built[mesh->node().name()] = mesh->material();
            EnterAll();
            const Ref<MapElement> whole = Elements()[0];
            Hurl({lane, 0, kStartZ}, {0, 0, kRiderMetresPerSecond}).node().DestroyAfter(1);

            // From the blow on, the camera follows a rider who rides on, as one who just misses the wreck would.
            std::set<std::string> inView;
            for (int frame = 1; frame <= 2 * mFramesPerSecond; ++frame) {
                Step();
                const float riderZ = kStartZ + kRiderMetresPerSecond * static_cast<float>(frame) / mFramesPerSecond;
                // Until the vehicle bursts it is no wreck and may fill the view. Names gather over
                // all frames, so a part that blocks the view for a single frame still fails the
                // test.
                if (!whole) inView.merge(InView(Elements<RigidBody>(), {lane, 0, riderZ}));
            }
            EXPECT_THAT(inView, testing::IsEmpty()) << "between the camera and the rider";

            const std::vector<RigidBody*> parts = Elements<RigidBody>();
            EXPECT_GE(parts.size(), 7u);
            for (const RigidBody* part : parts) {
                SCOPED_TRACE(part->node().name());
                EXPECT_GT(std::abs(part->node().position().x), 5.5f) << "left on the road";
                const Material& look = *part->node().Get<MeshRenderer>().material();
                // Looked up by name, so at() throws if a part is called something that no mesh of
                // the whole vehicle was.
                const Material& own = *built.at(part->node().name());
                EXPECT_EQ(look.shader, own.shader);
                EXPECT_EQ(look.texture, own.texture);
                // Mean brightness times the share the tint leaves: a mean of 0.9 under a tint of
                // 0.5 shows 0.45 and passes, under 0.6 it shows 0.36 and fails.
                const float paintShown = (look.color.r + look.color.g + look.color.b) / 3 * (1 - look.tint.a);
                EXPECT_GT(paintShown, 0.4f) << "its paint no longer shows";
            }
            mMap->mapElementsNode().DestroyNow();
        }
    }
}

TEST_F(MapElementTest, AWalkerTurnsAtTheRailAndWalksOn) {
    BuildLevel(Entry("Walker/worker", 2, 20, R"("ry": 90)"));
    const Node& walker = Elements()[0]->node();
    EnterAll();
    // It sets out sideways from x 2, so getting beyond z 23 proves that it turned and did not just
    // stop at the rail.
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

    // Spans x 0.32 to 1.32 beside the walker at 0, so it can touch no more than his side.
    const RigidBody& brushing = Hurl({0.82f, 0, 19.9f}, {0, 0, 5});
    RunFor(0.3);
    EXPECT_EQ(strikes, 0);
    EXPECT_NEAR(brushing.velocity().z, 5, 0.5);
    brushing.node().Destroy();

    const RigidBody& square = Hurl({0, 0, 18}, {0, 0, 24});
    // Long enough for the 2 m at 24 m/s, and short enough to read the ball's speed right after the
    // blow, which costs it half.
    RunFor(0.15);
    EXPECT_EQ(strikes, 1);
    EXPECT_NEAR(square.velocity().z, 12, 1);
    RunFor(3);
    EXPECT_GT(walker.refz(), 35) << "he is removed by where he lies";
    // Upright, his head would be above the 1.1 m allowed here.
    EXPECT_NEAR(walker.node().Descendant("Bip001 Head").position().y, 0.5f, 0.6f);
}

}  // namespace
}  // namespace rumble
