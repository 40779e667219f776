/*
 * Plays tweens on nodes for measured times and compares the placement with values worked out from
 * the easing. The fixture supplies one node at the origin, and several tests chain tweens on it,
 * using CompleteAll to bring it to a known end before the next one starts.
 */
#include "engine/core/time/Clock.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

class TweenTest : public EngineTest {
protected:
    Node& mNode = Node::Create("moved");
};

TEST_F(TweenTest, TakesItsStartValueWhenItsDelayEnds) {
    // The node is moved during the delay, so the start must be 6 and not 0. One second in all
    // leaves half of the tween played, by which the default ease has covered three quarters of the
    // way: 6 + 0.75 * 4 = 9. The y set by hand stays, as only x is tweened.
    Tween::MoveLocal(mNode, Tween::Axis::x, 10, 1).After(0.5f).OnRealTime();
    Clock::setScale(0);
    RunFor(0.25);
    mNode.setPosition({6, 1, 0});
    RunFor(0.75);
    EXPECT_THAT(mNode.position(), IsNear(Vec3(9, 1, 0)));
}

TEST_F(TweenTest, Loops) {
    // The values are x after 1.25 s, a quarter into the second loop, and at the end. Restarting
    // gives 1, going back gives 4 - 1 = 3, and adding up gives 4 + 1 = 5.
    const std::tuple<Tween::Loop, float, float> cases[] = {
        {Tween::Loop::restart, 1, 4}, {Tween::Loop::backAndForth, 3, 0}, {Tween::Loop::incremental, 5, 8}};
    for (const auto& [loop, during, atEnd] : cases) {
        Node& node = Node::Create("looping");
        Tween::Move(node, {4, 0, 0}, 1).With(Ease::linear).Looping(2, loop);
        RunFor(1.25);
        EXPECT_NEAR(node.position().x, during, 1e-3);
        RunFor(1);
        EXPECT_EQ(node.position().x, atEnd);
    }
}

TEST_F(TweenTest, TurnsTheShortestWayUnlessRelative) {
    Tween::Rotate(mNode, {0, 270, 0}, 1).With(Ease::linear);
    RunFor(0.5);
    // From 0 to 270 the short way is 90 degrees backwards, so halfway is -45, or 315. The relative
    // turn keeps its full 360 and is halfway at 270 + 180 = 450, or 90.
    EXPECT_NEAR(mNode.euler().y, 315, 0.01);
    Tween::CompleteAll(mNode);
    Tween::Rotate(mNode, {0, 360, 0}, 1).With(Ease::linear).Relative();
    RunFor(0.5);
    EXPECT_NEAR(mNode.euler().y, 90, 0.01);
}

TEST_F(TweenTest, PunchesAndShakesComeBackToRest) {
    mNode.setPosition(kOne);
    Tween::PunchPosition(mNode, {0, 12, 0}, 1, {10, 0});
    Bounds visited;
    // The loop's increment runs after the Step, so the box gathers the position reached in each
    // frame.
    for (int frame = 0; frame < 60; ++frame, visited.Enclose(mNode.position())) Step();
    EXPECT_NEAR(visited.max.y, 13, 0.01);
    EXPECT_NEAR(visited.min.y, 1, 0.01);
    Tween::Shake(mNode, 1, 1, 32, 90);
    Step(3);
    EXPECT_NE(mNode.position(), kOne);
    Tween::CompleteAll(mNode);
    EXPECT_EQ(mNode.position(), kOne);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Tween::Scale(mNode, kZero, 0).Then([this] {
        Tween::KillNamed("doomed");
        Tween::Move(mNode, kUp, 0);
    });
    // Both tweens are due in the same step. The first one's callback kills this one before it
    // moves the node, and the tween started there takes effect only in the next step.
    Tween::Move(mNode, kRight, 0).Named("doomed").Then([] { FAIL(); });
    Step();
    EXPECT_EQ(mNode.position(), kZero);
    Step();
    EXPECT_EQ(mNode.position(), kUp);
}

TEST_F(TweenTest, TemplatesBringTheirOwn) {
    const Node& root = Build(R"({"AutoTween": {"move": [0, 2, 0]},
        "children": [{"name": "bird", "PathTween": {"points": [[0, 0, 5], [5, 0, 5]], "seconds": 2}}]})");
    const Node& bird = root.Descendant("bird");
    bird.Get<PathTween>().Play();
    RunFor(1);
    // The path leads from the origin through (0, 0, 5) to (5, 0, 5), so half the time reaches the
    // middle point. The height of 2 comes from the parent's tween. There the curve turns from z
    // towards x, hence the diagonal heading.
    EXPECT_THAT(bird.position(), IsNear(Vec3(0, 2, 5), 0.01f));
    EXPECT_THAT(bird.forward(), IsNear(Normalized({1, 0, 1}), 0.05f));
}

}  // namespace
}  // namespace rumble
