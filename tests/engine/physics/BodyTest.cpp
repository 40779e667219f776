/*
 * Throws bodies about on a road and checks how they move, rest and report what they touch. Put and
 * Throw build nodes from JSON fragments, Step and RunFor let time pass, and Ear records the
 * notices a node receives. Expected values are mostly worked out by hand from speeds and masses,
 * with tolerances for the solver.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ContactListener.h"
#include "support/RoadTest.h"

namespace rumble {
namespace {

using testing::ElementsAre;

// Two colliders on one body, so a notice sent for each collider instead of each body would show up
// twice.
constexpr std::string_view kSlider = R"("layer": "Motor", "RigidBody": {"frozenRotation": "all"}, "children": [
    {"name": "low", "layer": "Motor", "BoxCollider": {"material": "Physic Material/slippy"}},
    {"name": "high", "layer": "Motor", "position": [0, 1, 0], "BoxCollider": {}}])";

/// Keeps the notices of its node, but for those of the road.
struct Ear final : Component, ContactListener {
    std::vector<Contact> contacts;
    std::vector<const Node*> triggers;
    // Does nothing by default, so OnContact can call it unasked.
    Callback react = [] {};

    void OnContact(const Contact& contact) override {
        if (contact.node.name() == "road") return;
        contacts.push_back(contact);
        // Stays last, because a reaction may destroy the node and this component with it.
        react();
    }
    void OnTrigger(Collider& other) override { triggers.push_back(&other.node()); }
};

using BodyTest = RoadTest;

TEST_F(BodyTest, DragIsARate) {
    const RigidBody& body = Throw({0, 30, 0}, {0, 0, 20}, R"("RigidBody": {"drag": 1})");
    Step(60);
    // Each of the 60 steps divides the speed by 1 + 1/60, which leaves about 7.42 of the 20. The
    // smooth formula, 20 / e, would give 7.36 and fail.
    EXPECT_NEAR(body.velocity().z, 20 / std::pow(1 + 1.0f / 60, 60), 1e-3f);
}

TEST_F(BodyTest, WritingTheRotationLeavesThePositionAndWritingThePositionMovesTheBody) {
    mFramesPerSecond = 144;
    const Node& plain = Throw({0, 90, 0}, {0, 0, 30}, "").node();
    Node& turned = Throw({0, 90, 0}, {0, 0, 30}, "").node();
    for (int frame = 1; frame <= 100; ++frame) {
        Step();
        turned.setEuler({0, frame, 0});
    }
    // Exactly equal: writing the rotation in each frame must not disturb the flight at all.
    EXPECT_EQ(turned.position(), plain.position());
    turned.setPosition({3, 90, 500});
    Step(3);
    // Three frames at 30 a second forward cover about 0.6, so the body flies on from where it was
    // put.
    EXPECT_THAT(turned.position(), IsNear(Vec3(3, 90, 500.5f), 0.5f));
    EXPECT_NEAR(turned.euler().y, 100, 0.01f);
}

TEST_F(BodyTest, ABlowOffCentreSpinsTheBodyAndBadNumbersAreRefused) {
    RigidBody& body = Throw({0, 5, 0}, kZero, R"("RigidBody": {"mass": 200}, "BoxCollider": {"size": [1, 1, 2]})");
    // Pushes upwards one unit behind the centre, so the tail rises and the nose dips.
    body.AddVelocityAt({0, 9, 0}, {0, 5, -1});
    body.AddImpulse({0, 0, 400});
    EXPECT_THROW(body.setVelocity({NAN, 0, 0}), std::exception);
    // The impulse of 400 on a mass of 200 adds 2 forward, and the refused velocity leaves no
    // trace.
    EXPECT_THAT(body.velocity(), IsNear(Vec3(0, 9, 2)));
    body.node().setPosition({NAN, 0, 0});
    Step(4);
    EXPECT_LT(body.node().forward().y, -0.3f);
    EXPECT_NEAR(body.node().position().y, 5.4f, 0.1f);
}

TEST_F(BodyTest, NothingTunnelsAndWhatRestsLiesStill) {
    // The slab is 0.1 thick. At 80 a second, a body covers about 1.3 in a sixtieth of a second and
    // could jump right over it.
    Put({0, 3, 0}, R"("layer": "Road", "BoxCollider": {"size": [10, 0.1, 100]})");
    std::vector<Node*> nodes;
    for (const char* shape : {R"("BoxCollider": {"size": [0.2, 0.3, 1]})", R"("SphereCollider": {"radius": 0.15})",
                              R"("CapsuleCollider": {"to": [0.2, 0.3, 0], "radius": 0.1})",
                              R"("MeshCollider": {"points": [[0,0,0], [0.5,0,0], [0,0.5,0], [0,0,0.5]]})"}) {
        // One of each shape lands on the slab and one far down the road; the growing count keeps
        // them a unit apart.
        for (const float z : {0.0f, 4000.0f})
            nodes.push_back(&Throw({0, 9, z + nodes.size()}, {0, -80, 2}, shape).node());
    }
    RunFor(25);
    for (const Node* node : nodes) {
        const Mat4 before = node->matrix();
        Step(10);
        // Compared exactly, as a body at rest must not even tremble.
        EXPECT_EQ(node->matrix(), before);
        // The top of the slab is at 3 + 0.05, and the road lies at 0.
        const float ground = node->position().z < 50 ? 3.05f : 0;
        EXPECT_NEAR(node->position().y - ground, 0.25f, 0.26f);
    }
}

TEST_F(BodyTest, ASleepingStackFallsWhenItsSupportGoes) {
    constexpr std::string_view kCrate = R"("layer": "Obstacle", "RigidBody": {}, "BoxCollider": {})";
    Node& bottom = Put({0, 0.5f, 0}, kCrate);
    Put({0, 1.5f, 0}, kCrate);
    const Node& top = Put({0, 2.5f, 0}, kCrate);
    RunFor(3);
    EXPECT_THAT(top.position(), IsNear(Vec3(0, 2.5f, 0), 0.02f));
    // The crates above have come to rest, so losing the support must wake them. The top one then
    // drops by one crate, from 2.5 to 1.5.
    bottom.Destroy();
    RunFor(2);
    EXPECT_NEAR(top.position().y, 1.5f, 0.02f);
}

TEST_F(BodyTest, AContactComesOnceToBothBodiesWithTheVelocitiesBeforeTheBlow) {
    Ear& chaser = Throw({0, 0.5f, 0}, {0, 0, 10}, kSlider).node().Add<Ear>();
    Ear& leader = Throw({0, 0.5f, 3}, {0, 0, 4}, kSlider).node().Add<Ear>();
    RunFor(1);
    ASSERT_EQ(chaser.contacts.size(), 1u);
    ASSERT_EQ(leader.contacts.size(), 1u);
    const Contact& contact = chaser.contacts.front();
    EXPECT_EQ(&contact.node, &leader.node());
    EXPECT_EQ(contact.collider.body(), contact.body);
    // The other body's velocity minus one's own, as it was before the blow: 4 - 10 = -6. The
    // leader sees the opposite.
    EXPECT_THAT(contact.relativeVelocity, IsNear(Vec3(0, 0, -6), 0.05f));
    EXPECT_THAT(contact.normal, IsNear(-kForward));
    // The gap of 2 between the boxes closes at 6 a second, in a third of a second. The leader's
    // rear is then near 3 + 1.3 - 0.5 = 3.8.
    EXPECT_NEAR(contact.point.z, 3.9f, 0.2f);
    EXPECT_THAT(leader.contacts.front().relativeVelocity, IsNear(Vec3(0, 0, 6), 0.05f));
    EXPECT_THAT(leader.contacts.front().normal, IsNear(kForward));
    // Equal masses that do not bounce share their speed: (10 + 4) / 2 = 7.
    EXPECT_NEAR(contact.body->velocity().z, 7, 0.05f);
}

TEST_F(BodyTest, ATriggerTellsBothNodesOnceForEachEntry) {
    Ear& gem = Put({0, 1, 5}, R"("layer": "Gem", "SphereCollider": {"trigger": true})").Add<Ear>();
    RigidBody& body = Throw({0, 0.5f, 0}, {0, 0, 10}, kSlider);
    const Ear& bike = body.node().Add<Ear>();
    RunFor(1);
    ASSERT_EQ(gem.triggers.size(), 1u);
    // The gem is told of the collider's own node, a child of the body.
    EXPECT_EQ(gem.triggers.front()->parent(), &body.node());
    EXPECT_THAT(bike.triggers, ElementsAre(&gem.node()));
    EXPECT_NEAR(body.velocity().z, 10, 1e-3f);
    // Sends the body back through the gem, which counts as a new entry.
    body.setVelocity({0, 0, -10});
    RunFor(1);
    EXPECT_EQ(gem.triggers.size(), 2u);
}

TEST_F(BodyTest, ANodeDestroyedInsideItsNoticeHearsNoMore) {
    int notices = 0;
    Node& victim = Put({0, 0.5f, 3}, kSlider);
    for (int ear = 0; ear < 2; ++ear) {
        victim.Add<Ear>().react = [&] {
            ++notices;
            // Takes a collider away from the body and gives it a new one in the middle of the
            // notice, then destroys the rest.
            Node& part = victim.DirectChild("high");
            part.setParent(nullptr);
            part.Add<RigidBody>();
            victim.DestroyNow();
        };
    }
    Throw({0, 0.5f, 0}, {0, 0, 10}, kSlider);
    // Comes from the other side at the same distance and speed, so both blows fall together and a
    // second notice would be due.
    Throw({0, 0.5f, 6}, {0, 0, -10}, kSlider);
    RunFor(1);
    // The second Ear on the node and the second blow must both stay silent.
    EXPECT_EQ(notices, 1);
}

TEST_F(BodyTest, ARagdollWaitsThenFallsInOnePieceWithinItsLimits) {
    AddResource("Test/limb.prefab", R"({"position": [0, 0.4, 0],
        "RigidBody": {"mass": 6, "drag": 0.3, "angularDrag": 2, "kinematic": true},
        "CapsuleCollider": {"to": [0, 0.4, 0], "radius": 0.1}, "RagdollJoint": {"swing": 40}})");
    // A chain of three limbs and a single one that hangs down, all kinematic, so nothing may move
    // until they are set free.
    Node& pelvis = Put({0, 1, 0}, R"("RigidBody": {"mass": 12, "kinematic": true}, "BoxCollider": {"size": 0.4},
        "children": [{"use": "Test/limb", "children": [{"use": "Test/limb", "children": [{"use": "Test/limb"}]}]},
                     {"use": "Test/limb", "position": [0.2, -0.2, 0], "rotation": [0, 0, -150]}])");
    RunFor(1);
    EXPECT_EQ(pelvis.position(), Vec3(0, 1, 0));

    std::vector<std::pair<Node*, Placement>> bones;
    for (RigidBody* body : pelvis.AllBelow<RigidBody>()) {
        body->setKinematic(false);
        // Higher parts start faster, which pulls at the joints from the first step.
        body->setVelocity({1, 0, 20 * body->node().position().y});
        // Keeps each bone's placement at rest to compare with later. The pelvis is left out, as no
        // joint ties it to a parent.
        if (&body->node() != &pelvis) bones.emplace_back(&body->node(), body->node().local());
    }
    RunFor(12);
    for (const auto& [bone, rest] : bones) {
        EXPECT_THAT(bone->localPosition(), IsNear(rest.position, 0.02f));
        // The joint allows a swing of 40 degrees; 5 more are granted for the solver's error.
        EXPECT_LT(AngleBetween(bone->localRotation() * kUp, rest.rotation * kUp), 45);
        EXPECT_NEAR(bone->position().y, 0.3f, 0.3f);
        // Exactly zero, so the bones have come to rest and are not just slow.
        EXPECT_EQ(bone->Get<RigidBody>().velocity(), kZero);
    }
    EXPECT_GT(pelvis.position().z, 15);
}

}  // namespace
}  // namespace rumble
