/*
 * Checks the animator: blending, cross fades, clips, skins, mirroring, aiming and movement by root
 * motion. The arithmetic is tested on a small machine written here, whose dot moves along x so
 * that one number tells the pose. The rider and the walker use the game's own machines and models.
 * A test sets parameters or starts a state, lets time pass with Step() or RunFor(), and then reads
 * the positions of nodes.
 */
#include "engine/anim/Aiming.h"
#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Hands the animator whatever aim the test has put into wanted, each time it is asked.
class Aimer final : public Component, public Aiming {
public:
    void OnAim(Aim& aim) override { aim = wanted; }

    Aim wanted;
};

class AnimatorTest : public EngineTest {
protected:
    Animator& MakeRider() {
        const Node& rider = Build(R"({"use": "Models/Riders/rider", "Animator": {"machine": "Animators/rider"}})");
        auto& animator = rider.Get<Animator>();
        animator.SetBool(Animator::Hash("Running"), true);
        // Gives the rider time to settle in the drive state, from which the tests start.
        RunFor(1);
        return animator;
    }

    // The bones' root is switched off here, so the tests also cover bones that are animated while
    // inactive.
    Animator& MakeWalker() {
        return Build(R"({"use": "Models/Walkers/granny", "override": {"Bip001": {"active": false}},
                         "Animator": {"machine": "Animators/walker", "model": "Models/Walkers/granny"}})")
            .Get<Animator>();
    }

    /// Its "dot" is at x = 0 in "low", at 10 in "high" and anywhere between in "mix".
    Animator& MakeSlider(std::string_view fields = "") {
        // The clips differ in length, 2 seconds for low and 1 for high, so that a mix-up of the
        // two lengths shows up in the timing of fades. The first state, low, is where the machine
        // starts.
        AddResource("Test/slider.animator", R"({
            "parameters": [{"name": "level"}],
            "states": [{"name": "low"}, {"name": "high"}, {"name": "slide"},
                       {"name": "mix", "motion": {"by": "level", "blend": [{"at": 1, "clip": "low"},
                                                                          {"at": 3, "clip": "high"}]}}],
            "skins": {"plain": ["dot"], "fancy": ["dot", "frill"]},
            "clips": {"low": {"seconds": 2, "tracks": {"dot": {"position": [[0, 0]]}}},
                      "high": {"seconds": 1, "tracks": {"dot": {"position": [[0, [10, 0, 0]]]}}},
                      "slide": {"seconds": 1, "tracks": {"dot": {"position": [[0, 0], [1, [8, 0, 0], "inQuad"]]}}}}})");
        // The doubled braces are those of fmt and become single ones in the JSON. The extra fields
        // go inside the Animator, so they must begin with a comma.
        return Build(fmt::format(R"({{"Animator": {{"machine": "Test/slider"{}}},
                                      "children": [{{"name": "dot"}}, {{"name": "frill"}}]}})",
                                 fields))
            .Get<Animator>();
    }

    static Node& Bone(Animator& animator, std::string_view name) {
        return animator.node().Descendant(fmt::format("Bip001 {}", name));
    }
    static float DotOf(Animator& slider) { return slider.node().DirectChild("dot").position().x; }
    // A fade back to driving does not count until it has ended.
    static bool IsDriving(const Animator& rider) {
        return !rider.inTransition() && rider.currentState().fullPathHash == Animator::Hash("Base Layer.drive");
    }
};

TEST_F(AnimatorTest, BlendsByADampedParameterAndHoldsBeyondItsEnds) {
    Animator& slider = MakeSlider();
    const int level = Animator::Hash("level");
    slider.Play("mix");
    // The blend runs from 1 to 3, so a level of 1.5 is a quarter of the way and puts the dot at
    // 2.5. Below 1 and above 3 the nearest clip is used alone.
    for (const auto& [value, x] : {std::pair(0.0f, 0.0f), {1.5f, 2.5f}, {3.0f, 10.0f}, {9.0f, 10.0f}}) {
        slider.SetFloat(level, value);
        Step();
        EXPECT_NEAR(DotOf(slider), x, 1e-4) << value;
    }
    // Ten steps of 0.05 seconds add up to the damping time of 0.5, after which 1/e of the distance
    // is left: 9 falls to about 3.31.
    for (int step = 0; step < 10; ++step) slider.SetFloat(level, 0, 0.5f, 0.05f);
    EXPECT_NEAR(slider.GetFloat(level), 9 / std::exp(1), 1e-3);
}

TEST_F(AnimatorTest, ACrossFadeNamesBothStatesAndDoesNotJumpWhenInterrupted) {
    Animator& slider = MakeSlider();
    // The fade lasts half the length of the state being left. Half of 2 seconds is 1 second, so
    // after 0.5 the dot is midway, at 5.
    slider.CrossFadeNormalized("high", 0.5f);
    RunFor(0.5);
    EXPECT_NEAR(DotOf(slider), 5, 1e-3);
    // During a fade the old state is still the current one, and the new one is reported as the
    // next.
    EXPECT_EQ(slider.currentState().fullPathHash, Animator::Hash("Base Layer.low"));
    EXPECT_EQ(slider.nextState().fullPathHash, Animator::Hash("Base Layer.high"));
    EXPECT_NEAR(slider.nextState().normalizedTime, 0.5, 1e-4);

    // This fade is given in seconds. It starts from the blended pose: jumping to either clip would
    // put the dot at 0 or 10 instead of near 5.
    slider.CrossFade("low", 1);
    Step();
    EXPECT_NEAR(DotOf(slider), 5, 0.3);
    RunFor(1);
    EXPECT_FALSE(slider.inTransition());
    EXPECT_EQ(DotOf(slider), 0);
}

TEST_F(AnimatorTest, AWrittenClipEasesOnItsOwnClockAndHoldsItsEnd) {
    Animator& onGameTime = MakeSlider();
    Animator& onRealTime = MakeSlider(R"(, "realTime": true)");
    // Game time stands still, so only the animator set to real time may move.
    Clock::setScale(0);
    onGameTime.Play("slide");
    onRealTime.Play("slide");
    RunFor(0.5);
    EXPECT_EQ(DotOf(onGameTime), 0);
    // Halfway through, the easing gives 0.5 squared, a quarter, of the 8 units.
    EXPECT_NEAR(DotOf(onRealTime), 2, 1e-3);
    // The clip is long over by now and holds its last key.
    RunFor(2);
    EXPECT_NEAR(DotOf(onRealTime), 8, 1e-3);
}

TEST_F(AnimatorTest, ASkinShowsOnlyItsOwnNodes) {
    Animator& slider = MakeSlider();
    slider.setSkin("plain");
    EXPECT_TRUE(slider.node().DirectChild("dot").active());
    // The frill belongs to a skin of this machine but not to the chosen one, so it is switched
    // off.
    EXPECT_FALSE(slider.node().DirectChild("frill").active());
    slider.setSkin("fancy");
    EXPECT_TRUE(slider.node().DirectChild("frill").active());
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    Animator& slider = MakeSlider();
    EXPECT_THROW(slider.Play("dance"), Error);
    EXPECT_THROW(slider.SetBool(Animator::Hash("dancing"), true), Error);
    EXPECT_THROW(slider.setSkin("gaudy"), Error);
    AddResource("Test/lost.animator", R"({"states": [{"name": "a", "transitions": [{"to": "nowhere"}]}]})");
    // A transition to an unknown state is found when the machine is built, not when it would first
    // be taken. The error names both the file and the state.
    EXPECT_THAT([&] { Build(R"({"Animator": {"machine": "Test/lost"}})"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Test/lost.animator"), HasSubstr("nowhere"))));
}

TEST_F(AnimatorTest, ARidersBlowsReturnToDrivingAndHisGunsWaitForTheLastShot) {
    Animator& rider = MakeRider();
    for (const auto& [state, waits] : {std::pair("hurt", false),
                                       {"punch", false},
                                       {"kick", false},
                                       {"swing", false},
                                       {"chop", false},
                                       {"sweep", false},
                                       {"spin", false},
                                       {"pistol", true},
                                       {"rifle", true},
                                       {"burst", true}}) {
        rider.CrossFadeNormalized(state, 0.15f);
        // Set for the blows as well, to show that they pay no heed to it and return to driving
        // when they end.
        rider.SetBool(Animator::Hash("Shooting"), true);
        RunFor(0.4);
        EXPECT_FALSE(IsDriving(rider)) << state;
        RunFor(0.4);
        // After 0.8 seconds the blows are over, while the guns are held for as long as Shooting is
        // true.
        EXPECT_EQ(IsDriving(rider), !waits) << state;
        rider.SetBool(Animator::Hash("Shooting"), false);
        // Long enough for the gun states to fade back once the shooting has stopped.
        RunFor(0.25);
        EXPECT_TRUE(IsDriving(rider)) << state;
    }
}

TEST_F(AnimatorTest, AMirroredBlowIsTheOtherHandsOnTheOtherSide) {
    Animator& plain = MakeRider();
    Animator& mirrored = MakeRider();
    plain.Play("punch");
    mirrored.Play("punch");
    mirrored.SetBool(Animator::Hash("AniMirror"), true);
    RunFor(0.23);
    const Vec3 fist = Bone(plain, "R Hand").position();
    // Makes sure that the fist is well out to one side at this moment; near the middle, the
    // mirrored pose would prove little.
    EXPECT_GT(fist.x, 0.6f);
    // Both riders stand at the origin, so mirroring is a change of sign in x between the right
    // hand and the left.
    EXPECT_THAT(Bone(mirrored, "L Hand").position(), IsNear(fist * Vec3(-1, 1, 1)));
}

TEST_F(AnimatorTest, TheHeadAndAHandGoToTheirGoalsUntilTheAimerIsGone) {
    // The figure is moved and turned so that goals mistaken for local positions would be missed.
    // The goals are therefore converted to world space below.
    Node& figure = Build(R"({"use": "Models/Riders/rider", "position": [5, 0, 40], "rotation": [0, 20, 0],
                             "Animator": {"machine": "Animators/rider"}})");
    auto& rider = figure.Get<Animator>();
    auto& aimer = figure.Add<Aimer>();
    const Vec3 sight = figure.PointToWorld({-6, 3, 9});
    const Vec3 grip = figure.PointToWorld({0.45f, 1.55f, 0.15f});
    aimer.wanted.look = {.position = sight, .weight = 1};
    aimer.wanted.rightHand = {grip, 1};
    RunFor(0.5);
    const Node& head = Bone(rider, "Head");
    EXPECT_LT(AngleBetween(head.forward(), sight - head.position()), 1);
    EXPECT_THAT(Bone(rider, "R Hand").position(), IsNear(grip));

    // With its component gone, the aim must fade out instead of holding the last goal.
    aimer.DestroyNow();
    RunFor(0.5);
    EXPECT_GT(glm::distance(Bone(rider, "R Hand").position(), grip), 0.3f);
}

TEST_F(AnimatorTest, RootMotionCarriesAWalkerAlikeAtEveryFrameRate) {
    for (const int rate : {30, 144}) {
        mFramesPerSecond = rate;
        Animator& walker = MakeWalker();
        // Turned by 90 degrees, the walker's forward direction is along x, so the distance shows
        // there.
        walker.node().setEuler({0, 90, 0});
        walker.SetBool(Animator::Hash("walking"), true);
        RunFor(0.5);
        // Without root motion the walk plays on the spot.
        EXPECT_EQ(walker.node().position(), kZero);
        walker.setRootMotion(true);
        RunFor(2.5);
        // 2.5 units in 2.5 seconds, the same at 30 and at 144 frames a second.
        EXPECT_THAT(walker.node().position(), IsNear(Vec3(2.5f, 0, 0), 0.01f)) << rate;
        // The movement goes to the walker's node and is taken out of the bones, or it would count
        // twice.
        EXPECT_EQ(walker.node().DirectChild("Bip001").localPosition(), kZero);
    }
}

TEST_F(AnimatorTest, InactiveBonesMoveNearTheCameraAndAFarWalkerOnlyTravels) {
    Build(R"({"Camera": {"main": true}})");
    // At 20 units from the camera the bones are posed; at 500 that work is saved, but the walker
    // must still cover its half unit.
    for (const auto& [z, posed] : {std::pair(20.0f, true), {500.0f, false}}) {
        Animator& walker = MakeWalker();
        walker.node().setPosition({0, 0, z});
        walker.Play("walk");
        walker.SetBool(Animator::Hash("walking"), true);
        walker.setRootMotion(true);
        // A copy, not a reference, so it can be compared after the bone has moved.
        const Quat before = Bone(walker, "R Thigh").localRotation();
        RunFor(0.5);
        EXPECT_EQ(Bone(walker, "R Thigh").localRotation() != before, posed);
        EXPECT_NEAR(walker.node().position().z, z + 0.5f, 0.01f);
    }
}

}  // namespace
}  // namespace rumble
