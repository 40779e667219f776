/*
 * Drives a two-wheeled rig over a road, a ramp, thin boxes and a crowd, and checks that the wheels
 * hold speed, height and grip. Rig is the driver: once a frame it reads the wheels' ground hits
 * and sets torque, brakes and velocity, and its state goes from running to jumping to flying and
 * never back. The fixture builds a rig from JSON text and then steps frames, either for a set time
 * or until a condition holds, recording where it went. Some tests repeat at several frame rates,
 * since the driver acts per frame while the physics has its own step.
 */
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Wheel.h"
#include "engine/scene/Child.h"
#include "support/RoadTest.h"

namespace rumble {
namespace {

// The names "front" and "rear" must match those that Rig looks up. The body's box starts 1.05 -
// 0.75 = 0.3 above the node, so on a flat road only the wheels touch.
constexpr std::string_view kBike =
    R"("layer": "Motor", "RigidBody": {"mass": 400, "drag": 0.1, "frozenRotation": "all"},
    "children": [
        {"name": "front", "layer": "Wheel", "position": [0, 0.33, 0.72], "Wheel": {}},
        {"name": "rear", "layer": "Wheel", "position": [0, 0.33, -0.66], "Wheel": {}},
        {"name": "body", "layer": "Motor",
         "BoxCollider": {"center": [0, 1.05, 0], "size": [0.7, 1.5, 2], "material": "Physic Material/slippy"}}])";
// A wedge 5 long and 1.3 high: its slope of 0.26 is about 14.6 degrees, and its normal's y about
// 0.968, under the 0.99 at which Run takes off.
constexpr std::string_view kRamp = R"("layer": "AccelerationRibbon", "MeshCollider": {"points":
    [[-2, 0, -2.5], [2, 0, -2.5], [-2, 0, 2.5], [2, 0, 2.5], [-2, 1.3, 2.5], [2, 1.3, 2.5]]})";

/// Rides as the game does: it decides once a frame, and takes off from ramps by hand.
class Rig final : public Component {
public:
    enum class State { running, jumping, flying };

    // Zero means stop: Run then cuts the motor, brakes the front wheel and no longer writes the
    // velocity.
    float topSpeed = 25;
    float torque = 2000;
    float sideways = 0;
    State state = State::running;
    Child<Wheel> front{this, "front"};
    Child<Wheel> rear{this, "rear"};

    RigidBody& body() const { return node().Get<RigidBody>(); }

    void OnCreate() override { body().setCenterOfMass(kZero); }

    // Yaw and roll are wiped at every step. Pitch is kept during a jump; otherwise it loses a
    // fraction kPhysicsStep per step, which leaves about 37% of it after a second. The angle must
    // be signed first, or a nose raised by 14 degrees could read as 346 and turn the long way
    // round.
    void OnPhysicsStep() override {
        const float pitch = SignedAngle(node().euler().x);
        node().setEuler({state == State::jumping ? pitch : Lerp(pitch, 0, Clock::kPhysicsStep), 0, 0});
    }

    // Nothing is done while flying, so after landing the rig coasts with the motor off. A jump
    // counts as flight only when both wheels have left the ground.
    void OnLateFrame() override {
        if (state == State::running)
            Run();
        else if (state == State::jumping && !front->grounded() && !rear->grounded())
            Fly();
    }

private:
    void Run() {
        // A normal with y under 0.99 means a slope of more than about 8 degrees.
        if (const auto hit = front->groundHit(); hit && hit->normal.y < 0.99f) return TakeOff(*hit);
        const Vec3 velocity = body().velocity();
        // Sideways speed is imposed and upward speed removed, so a bump can't throw the rig, while
        // falling and the wheels' forward drive are left alone.
        if (topSpeed > 0) body().setVelocity({sideways, std::min(velocity.y, 0.0f), velocity.z});
        // Turns per second times the circumference: with a radius of 0.5, 477 rpm is about 25 m/s.
        // Torque is all or nothing around topSpeed.
        const float speed = rear->rpm() / 60 * 2 * glm::pi<float>() * rear->radius();
        rear->setMotorTorque(topSpeed > 0 && speed < topSpeed ? torque : 0);
        front->setBrakeTorque(topSpeed > 0 ? 0 : 2500);
    }

    void TakeOff(const WheelHit& hit) {
        // The rotation comes first, since it moves the rear hub that the next lines measure from.
        node().setRotation(TurnBetween(kUp, hit.normal));
        const Vec3 forward = node().forward();
        // Moves the rig along the normal until the rear hub is one radius from the ramp's plane: a
        // hub 0.2 away with a radius of 0.5 gives a lift of 0.3. The result is negative if the hub
        // is too far out.
        const float lift = rear->radius() - glm::dot(hit.normal, rear->node().position() - hit.point);
        node().setPosition(node().position() + hit.normal * lift);
        const float sunk = std::max(0.0f, rear->radius() - rear->node().position().y);
        // If the rear wheel would now dip below y 0, slides up the ramp rather than straight up,
        // which keeps the hub's distance from the plane. On kRamp forward.y is about 0.25, so 0.1
        // sunk takes about 0.4 of travel. The ramp must rise ahead, or forward.y would be zero or
        // negative.
        node().setPosition(node().position() + forward * sunk / forward.y);
        // The take-off speed is fixed, whatever the approach was.
        body().setVelocity(forward * 16.0f);
        // Frees the pitch alone, which OnPhysicsStep also spares while jumping.
        body().setFrozenRotation(RigidBody::Frozen::yawAndRoll);
        rear->setMotorTorque(4000);
        state = State::jumping;
    }

    void Fly() {
        body().setFrozenRotation(RigidBody::Frozen::all);
        rear->setMotorTorque(0);
        state = State::flying;
    }
};

class WheelTest : public RoadTest {
protected:
    Rig& Ride(const Vec3& position = kZero) { return Put(position, kBike).Add<Rig>(); }

    /// Where the rig was in each frame, until `done`.
    std::vector<Vec3> Trace(const Rig& rig, const std::function<bool()>& done) {
        std::vector<Vec3> places;
        // The 300 seconds keep a condition that never comes true from hanging the run; the check
        // below then reports it. Each place is noted before its step, so the one where `done`
        // turned true is not in the list. `done` is asked once more at the end and must have no
        // side effects.
        for (const double end = Clock::realTime() + 300; !done() && Clock::realTime() < end; Step()) {
            places.push_back(rig.node().position());
        }
        EXPECT_TRUE(done());
        return places;
    }
};

class WheelAtFrameRate : public WheelTest, public testing::WithParamInterface<int> {
protected:
    // Set in the constructor, which googletest runs before SetUp.
    WheelAtFrameRate() { mFramesPerSecond = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, WheelAtFrameRate, testing::Values(30, 60, 144));

TEST_P(WheelAtFrameRate, HoldsItsSpeedAlongFiveKilometresWithoutBounce) {
    for (const auto& [speed, torque] : {std::pair(20.0f, 2000.0f), std::pair(40.0f, 4000.0f)}) {
        Rig& rig = Ride();
        rig.topSpeed = speed;
        rig.torque = torque;
        RunFor(3);
        while (rig.node().position().z < 5000) {
            Step();
            // Being fatal, this also ends the loop if the rig stalls before 5000.
            ASSERT_NEAR(rig.body().velocity().z, speed, speed * 0.05f);
            ASSERT_NEAR(rig.node().position().y, 0, 0.002f);
        }
        rig.node().DestroyNow();
    }
}

TEST_P(WheelAtFrameRate, TakesOffFromARampAndLandsWithoutBounce) {
    Put({0, 0, 100}, kRamp);
    for (const float speed : {8.0f, 25.0f, 40.0f}) {
        SCOPED_TRACE(speed);
        Rig& rig = Ride();
        rig.topSpeed = speed;
        rig.torque = 4000;
        Trace(rig, [&] { return rig.state == Rig::State::flying; });
        EXPECT_NEAR(rig.node().position().z, 104, 1.5f);
        EXPECT_NEAR(SignedAngle(rig.node().euler().x), -13, 4);

        // The rig is airborne until its node first dips below 0, as the landing presses it down.
        const auto flight = Trace(rig, [&] { return rig.node().position().y < 0; });
        EXPECT_NEAR(std::ranges::max(flight, {}, &Vec3::y).y, 2.9f, 0.6f);
        const double landed = Clock::time();
        for (const Vec3& place : Trace(rig, [&] { return Clock::time() > landed + 3; })) {
            // Allows y from -0.18 to 0.02: the wheels may give way, but a bounce of more than 2 cm
            // fails.
            ASSERT_NEAR(place.y, -0.08f, 0.1f);
        }
        EXPECT_NEAR(rig.node().position().y, 0, 0.005f);
        EXPECT_GT(rig.body().velocity().z, 12);
        rig.node().DestroyNow();
    }
}

TEST_F(WheelTest, MovesSmoothlyInSlowMotion) {
    const Rig& rig = Ride();
    RunFor(4);
    Clock::setScale(0.15f);
    for (int frame = 0; frame < 120; ++frame) {
        const float before = rig.node().position().z;
        Step();
        // Were the position to change only on physics steps, a frame shorter than a step would
        // show no movement and the next one too much.
        ASSERT_NEAR((rig.node().position().z - before) / Clock::delta(), 25, 0.6f);
    }
}

TEST_F(WheelTest, RollsOverThinSurfacesAndIgnoresTriggersAndDebris) {
    // The mud's top is at 0.02. The trigger's and the debris's are at 0.2, so riding up on either
    // would break the 0.025 limit below.
    const Node& mud = Put({0, 0, 80}, R"("layer": "SlowZone", "BoxCollider": {"size": [3, 0.04, 6]})");
    Put({0, 0, 90}, R"("layer": "Road", "BoxCollider": {"size": [3, 0.4, 6], "trigger": true})");
    Put({0, 0.1f, 100}, R"("RigidBody": {}, "BoxCollider": {"size": [3, 0.2, 6]})");
    Rig& rig = Ride();
    Trace(rig, [&] { return rig.rear->grounded() && &rig.rear->groundHit()->collider->node() == &mud; });
    for (const Vec3& place : Trace(rig, [&] { return rig.node().position().z > 110; })) ASSERT_LT(place.y, 0.025f);
    EXPECT_NEAR(rig.body().velocity().z, 25, 0.5f);
}

TEST_F(WheelTest, ReportsSlipWithoutFightingItAndBrakesToAStandstill) {
    Rig& rig = Ride({-4, 0, 0});
    RunFor(3);
    EXPECT_NEAR(rig.rear->groundHit()->sidewaysSlip, 0, 1e-4f);
    rig.sideways = 5;
    RunFor(1);
    EXPECT_NEAR(rig.node().position().x, 0.9f, 0.15f);
    // Slip is the sideways speed over the forward one: 5 / 25 = 0.2.
    EXPECT_NEAR(rig.rear->groundHit()->sidewaysSlip, 0.2f, 0.01f);

    rig.body().setVelocity({1, 0, 25});
    rig.topSpeed = 0;
    RunFor(2);
    EXPECT_THAT(rig.body().velocity(), IsNear(kZero));
    EXPECT_LT(rig.rear->rpm(), 0.01f);
}

TEST_F(WheelTest, SurvivesAFallAtEightyMetresASecond) {
    // At this speed a single step covers a long way. Heights 0.3 apart shift where the steps fall
    // relative to the road, so a wheel that could slip through between two of them has four
    // chances to. The rigs stay 3 apart in z, more than a body's length of 2.
    for (const float height : {10.0f, 10.3f, 10.6f, 10.9f}) {
        Rig& rig = Ride({0, height, height * 10});
        rig.topSpeed = 0;
        rig.body().setVelocity({0, -80, 0});
        RunFor(2);
        EXPECT_NEAR(rig.node().position().y, 0, 0.005f);
    }
}

TEST_F(WheelTest, ACrowdedRaceComesOutTheSameAgain) {
    const auto race = [this] {
        std::vector<Node*> nodes;
        for (int index = 0; index < 8; ++index) {
            // Two rows of four, in x at -3, -1, 1 and 3. Alternate drifts push neighbours
            // together, and the obstacles, 1 apart and 1 wide, close the way at z 20.
            Rig& rig = Ride({index % 4 * 2 - 3, 0, index / 4 * 3});
            rig.sideways = index % 2 ? -1 : 1;
            nodes.push_back(&rig.node());
            nodes.push_back(&Put({index - 3.5f, 0.5f, 20}, R"("layer": "Obstacle", "RigidBody": {"mass": 12},
                                                              "BoxCollider": {})"));
        }
        RunFor(5);
        std::vector<Vec3> places;
        places.reserve(nodes.size());
        // Only positions leave the lambda, so nothing refers to the nodes once Restart has run.
        for (const Node* node : nodes) places.push_back(node->position());
        return places;
    };
    const std::vector<Vec3> first = race();
    Restart();
    LayRoad();
    // Compared without tolerance: any change in the order in which contacts are handled could show
    // up here.
    EXPECT_EQ(race(), first);
    for (const Vec3& place : first) EXPECT_LT(std::abs(place.x), 5);
}

}  // namespace
}  // namespace rumble
