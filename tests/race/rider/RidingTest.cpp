/*
 * Rides the player's motorcycle down the road and checks steering, jumps, hang times, road
 * surfaces, slide traces, the roll-out and the events it reports. The tests place what is on the
 * road, subscribe to the host's events before the ride starts, then step frames and compare
 * positions, speeds and recorded events. Where the frame rate could matter, a test repeats itself
 * at several rates, with a new run for each.
 */
#include "engine/physics/Collider.h"
#include "engine/render/renderers/LineRenderer.h"
#include "race/map/elements/MapElementSlowZone.h"
#include "race/rider/RiderTest.h"

namespace rumble {
namespace {

using testing::ElementsAre;

constexpr std::array kFrameRates{30, 60, 144};
constexpr float kTopSpeed = 22;
// The furthest the host gets from the middle of the road, 4.325, however far out its target lies.
constexpr float kVergeX = 5 - 0.675f;

using RidingTest = RiderTest;

TEST_F(RidingTest, SteersAtOnceWithoutWobblingOrSinking) {
    for (const int rate : kFrameRates) {
        SCOPED_TRACE(rate);
        StartOver(rate);
        MotorcycleHost& host = AddHost();
        // The host is told to drive but the map does not play yet, so it has to stay where it is.
        RunFor(0.5);
        EXPECT_THAT(PositionOf(host), IsNear(kZero, 0.01f)) << "it waits for the start";
        mMap->Play();
        RunFor(3);
        EXPECT_NEAR(VelocityOf(host).z, kTopSpeed, 0.6f);

        host.targetX = 3;
        RunFor(0.2);
        // At least two of the three units within 0.2 seconds: this is what makes the steering
        // count as immediate.
        EXPECT_GT(PositionOf(host).x, 2);
        // One second at any rate. A step back of more than a millimetre would mean that it
        // overshot and swung back.
        for (int frame = 0; frame < rate; ++frame) {
            const float before = PositionOf(host).x;
            Step();
            ASSERT_GE(PositionOf(host).x, before - 0.001f);
            ASSERT_NEAR(PositionOf(host).y, 0, 0.01f);
        }
        EXPECT_NEAR(PositionOf(host).x, 3, 0.02f);

        // A target far outside the road has to leave it at the verge, without costing it speed.
        host.targetX = -50;
        RunFor(1.5);
        EXPECT_NEAR(PositionOf(host).x, -kVergeX, 0.02f);
        EXPECT_NEAR(VelocityOf(host).z, kTopSpeed, 0.6f);
    }
}

TEST_F(RidingTest, JumpsAndLandsAlikeAtEveryFrameRate) {
    std::vector<float> distances;
    for (const int rate : kFrameRates) {
        SCOPED_TRACE(rate);
        StartOver(rate);
        AddRamp(0, 60);
        MotorcycleHost& host = AddHost();
        std::string events;
        host.onStartJump.Add([&] { events += "jump"; });
        host.onHangTimeEnter.Add([&](auto&) { events += "enter"; });
        host.onHangTimeExit.Add([&] { events += "exit"; });
        mMap->Play();

        Bounds flown;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            Step();
            flown.Enclose(PositionOf(host));
            // The upward axis's y is the cosine of the tilt, so 0.9 allows about 26 degrees.
            ASSERT_GT(host.node().up().y, 0.9f);
        }
        // This ramp carries no rocket, so the jump must come alone. A second jump, or a hang time
        // begun or ended, would make the string longer.
        EXPECT_EQ(events, "jump");
        EXPECT_GT(flown.max.y, 2.5f);
        EXPECT_GT(flown.min.y, -0.2f);
        EXPECT_NEAR(PositionOf(host).y, 0, 0.01f);
        EXPECT_TRUE(host.mainFSM().IsIn("running"));
        distances.push_back(PositionOf(host).z);
    }
    // The longest ride may exceed the shortest by less than 3%: if one gets to 200, none may reach
    // 206.
    EXPECT_LT(std::ranges::max(distances) / std::ranges::min(distances), 1.03f);
}

TEST_F(RidingTest, NoApproachToARampEndsBadly) {
    AddRamp(0, 60);
    // The ramp reaches from x -2 to 2, so these lanes pass well clear of it, just outside its
    // edge, just inside it and up its middle.
    for (const float x : {-4.0f, -2.4f, -2.05f, -1.95f, 0.0f}) {
        // The ramp starts at z 57.5: the first four swerves begin before it, the last two beside
        // or on it.
        for (const float swerveZ : {50.0f, 54.0f, 56.0f, 57.0f, 58.0f, 60.0f}) {
            SCOPED_TRACE(fmt::format("from x {}, swerving at z {}", x, swerveZ));
            const Ref<MotorcycleHost> host = AddHost(x, 20);
            // Starts this host alone; the map itself is never played in this test.
            host->Play();
            for (int frame = 0; frame < 6 * mFramesPerSecond; ++frame) {
                host->targetX = PositionOf(*host).z < swerveZ ? x : 4;
                Step();
                ASSERT_GT(host->node().up().y, 0.85f);
                ASSERT_GT(PositionOf(*host).y, -0.2f);
            }
            EXPECT_TRUE(host->mainFSM().IsIn("running"));
            EXPECT_NEAR(PositionOf(*host).x, 4, 0.1f);
            EXPECT_GT(PositionOf(*host).z, 110);
            // All thirty rides share one road and ramp, so each host has to be gone before the
            // next is added.
            host->node().DestroyNow();
        }
    }
}

TEST_F(RidingTest, AHangTimeEndsOnceHoweverItEnds) {
    // In turn: nothing, so that it lands by itself, then a loss of control, a death and a heavy
    // attack, each in mid-air.
    const std::function<void(Motorcycle&)> endings[] = {[](Motorcycle&) {}, &Motorcycle::LoseControl,
                                                        [](Motorcycle& host) { host.Death(0); },
                                                        [](Motorcycle& host) { host.BeAttacked(1000); }};
    for (const auto& end : endings) {
        StartOver();
        AddRamp(0, 30, true);
        MotorcycleHost& host = AddHost();
        std::string events;
        host.onHangTimeEnter.Add([&](auto&) { events += "("; });
        // The exit has to be reported while the host still has its player; otherwise the text
        // differs from the expected one.
        host.onHangTimeExit.Add([&] { events += host.player() ? ")" : "no rider"; });
        mMap->Play();
        // Stops at the first event, the entry, so the ending strikes during the hang time.
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }));
        end(host);
        RunFor(3);
        // One exit for one entry: an ending that reported it again on landing would give "())".
        EXPECT_EQ(events, "()");
    }
}

TEST_F(RidingTest, ARibbonPushesOnceAndASpillHoldsBack) {
    Put({0, 0, 60}, R"("layer": "AccelerationRibbon", "BoxCollider": {"size": [2.4, 0.04, 6]})");
    // The spill is 100 long around z 350, from 300 to 400, so the speed taken at 380 is still
    // measured on it.
    Put({0, 0, 350}, R"("layer": "SlowZone", "BoxCollider": {"size": [3, 0.04, 100]})").Add<MapElementSlowZone>().drag =
        1;
    MotorcycleHost& host = AddHost();
    std::vector<bool> boosts;
    host.onAccelerate.Add([&](bool on) { boosts.push_back(on); });
    mMap->Play();

    ASSERT_TRUE(RunUntil([&] { return PositionOf(host).z > 80; }));
    EXPECT_GT(VelocityOf(host).z, 1.2f * kTopSpeed);
    ASSERT_TRUE(RunUntil([&] { return PositionOf(host).z > 380; }, 20));
    // The boost went on once and off once on the whole way, so the 6 units of ribbon did not
    // trigger it anew each frame.
    EXPECT_THAT(boosts, ElementsAre(true, false));
    EXPECT_LT(VelocityOf(host).z, 15);
    RunFor(4);
    EXPECT_NEAR(VelocityOf(host).z, kTopSpeed, 0.6f);
}

TEST_F(RidingTest, EachSlideLeavesATraceThatIsClearedAway) {
    // Counts the line renderers among all live renderers; nothing else in this scene may draw with
    // one.
    const auto traces = [] {
        return std::ranges::count_if(Renderer::all(), [](Renderer* each) { return dynamic_cast<LineRenderer*>(each); });
    };
    MotorcycleHost& host = AddHost();
    mMap->Play();
    RunFor(2);
    EXPECT_EQ(traces(), 0);
    host.targetX = 3;
    RunFor(1);
    host.targetX = -3;
    RunFor(0.1);
    // One trace for the slide to the right and one for the slide back.
    EXPECT_EQ(traces(), 2);
    host.Death(0);
    // Traces have to vanish within about five seconds, even though their rider has died.
    RunFor(5.1);
    EXPECT_EQ(traces(), 0);
}

TEST_F(RidingTest, TheWinnerRollsOut) {
    const MotorcycleHost& host = AddHost();
    mMap->Play();
    RunFor(3);
    mMap->Stop();
    const float finish = PositionOf(host).z;
    RunFor(3);
    // Stopping the map must not freeze the host: it rolls on for more than 3 units, yet stands
    // within 3 seconds.
    EXPECT_GT(PositionOf(host).z - finish, 3);
    EXPECT_THAT(VelocityOf(host), IsNear(kZero, 0.05f));
}

TEST_F(RidingTest, TheHostReportsObstaclesAndRockets) {
    Put({0, 0.5f, 20}, R"("layer": "Obstacle", "RigidBody": {"mass": 12}, "BoxCollider": {})");
    const Node& pickUp = Put({0, 1, 40}, R"("layer": "Rocket", "BoxCollider": {"trigger": true})");
    MotorcycleHost& host = AddHost();
    int obstacles = 0;
    std::vector<const Node*> rockets;
    host.onHitObstacle.Add([&] { ++obstacles; });
    host.onGetRocket.Add([&](Collider& collider) { rockets.push_back(&collider.node()); });
    mMap->Play();
    RunFor(4);
    // Touching the obstacle may be reported more than once, whereas the rocket below must be
    // reported exactly once.
    EXPECT_GE(obstacles, 1);
    EXPECT_THAT(rockets, ElementsAre(&pickUp));
    EXPECT_FALSE(pickUp.Get<Collider>().enabled());
}

}  // namespace
}  // namespace rumble
