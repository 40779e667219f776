/*
 * Covers the small helpers that the rest of the engine stands on, one group of checks for each:
 * rotations, text formatting, names of enums and types, JSON, paths, dates and events. Those cases
 * are plain TESTs and touch no runtime. The last two use the EngineTest fixture, because they need
 * frames to step and a run to restart. They check what a run resets and how the two clocks treat
 * long or unfocused frames.
 */
#include "engine/core/Format.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Clock.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using CoreTest = EngineTest;

TEST(Math, EulerAnglesTurnTheAgreedWaysAndReadBack) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
    // Angles read back within a full turn, not as they were written: -20 returns as 340 and -5 as
    // 355, while 200 stays.
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, -5})), IsNear(Vec3(340, 200, 355)));
    // Looking straight down, yaw and roll turn about the same axis, so many triples mean this
    // rotation. The one with no roll is expected.
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear(Vec3(90, 30, 0), 0.05f));
}

TEST(Math, DegenerateDirectionsGiveNoNaN) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_THAT(Facing(kZero) * kForward, IsNear(kForward));
    EXPECT_THAT(Facing(kUp) * kForward, IsNear(kUp));
    // Opposite directions leave the axis of the half turn open, so only where it leads is checked.
    EXPECT_THAT(TurnBetween(kUp, -kUp) * kUp, IsNear(-kUp));
}

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{1} of {0}{{}}", 3, "two"), "two of 3{}");
    // A width of two pads but never cuts, so 277777 keeps its digits, and the minus sign does not
    // count towards it.
    EXPECT_EQ(Format("{0:00}:{1:d2}:{2:00}", 277777, 5, -4), "277777:05:-04");
    // 0.95f lies just below 0.95 in binary and must still round up to 1. A "#" drops a zero that
    // "0" would keep.
    EXPECT_EQ(Format("{0:0.#} {1:0.#} {2:0.#} {3:0.0}", 0.95f, 1.149f, 0.04f, 2), "1 1.1 0 2.0");
    EXPECT_EQ(Format("{0} {1}", 0.1f, 2.0), "0.1 2");
    // With one argument given, index 1 is already out of range.
    for (const char* malformed : {"{1}", "{0", "0}", "{x}", "{0:q}"})
        EXPECT_THROW(Format(malformed, 1), Error) << malformed;
}

TEST(Names, ComeFromTheCompiler) {
    // NOLINTNEXTLINE(readability-enum-initial-value): the gaps are what is tested.
    enum class Fruit { None = -1, apple, plum = 7 };
    EXPECT_EQ(EnumName(Fruit::None), "None");
    // The value 3 falls in the gap between apple, which is 0, and plum. It has no name, and the
    // empty text must not parse back to such a value.
    EXPECT_EQ(EnumName(Fruit{3}), "");
    EXPECT_EQ(ParseEnum<Fruit>("plum"), Fruit::plum);
    EXPECT_EQ(ParseEnum<Fruit>(""), std::nullopt);
    EXPECT_EQ(TypeName<Node>(), "Node");
}

TEST(Json, TextNestedDeeperThanTheLimitDoesNotParse) {
    const std::string deepest = NestedArrays(kJsonDepthLimit);
    EXPECT_EQ(ParseJson(deepest).dump(), deepest);
    // Brackets inside a string are text and must not count as nesting.
    EXPECT_EQ(ParseJson(fmt::format(R"({{"{}": 1}})", NestedArrays(200))).size(), 1) << "brackets in a key";
    for (const std::string& text : {NestedArrays(kJsonDepthLimit + 1), TooDeepJson(), std::string("{\"a\":")}) {
        EXPECT_THROW(ParseJson(text), Json::parse_error) << text.substr(0, 20);
        EXPECT_TRUE(ParseJsonOrNull(text).is_null());
    }
    EXPECT_EQ(ParseJson("[1, /* two */ 2]", JsonComments::allowed).size(), 2);
    EXPECT_THROW(ParseJson("[1, /* two */ 2]"), Json::parse_error);
}

TEST(Json, AGrowingObjectMovesItsMembers) {
    // Copied, so deep a value would overflow the stack.
    Json deep = Json::array();
    for (int depth = 1; depth < 200'000; ++depth) deep = Json::array({std::move(deep)});
    Json object = Json::object();
    object["deep"] = std::move(deep);
    // Enough additions to make the object's storage grow while it holds the deep value.
    for (int member = 0; member < 100; ++member) object[fmt::format("m{}", member)] = member;
    EXPECT_EQ(object.begin().key(), "deep");
    EXPECT_EQ(object.back(), 99);
}

TEST(Files, APathFromDataStaysInItsFolder) {
    // A ".." may cancel a folder named before it; only a path that ends up outside the root is
    // refused.
    EXPECT_EQ(Files::Below("/data", "UI/../Levels/./coast_01.json"), "/data/Levels/coast_01.json");
    for (const char* path : {"../settings.db", "Levels/../../x", "/etc/passwd", "..", "Levels/../.."})
        EXPECT_THROW(Files::Below("/data", path), Error) << path;
}

TEST(Calendar, CountsTicksFromTheYearOne) {
    // A tick is 100 nanoseconds, so the one second after 1970 began adds 10,000,000 to
    // 621,355,968,000,000,000.
    EXPECT_EQ(Calendar::Ticks(Calendar::Parse("1970-01-01T00:00:01")), 621'355'968'010'000'000);
    EXPECT_THROW(Calendar::Parse("tomorrow"), Error);
}

struct Listener : Object {
    void Note(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Event, HandlersComeAndGoWhileItIsRaised) {
    Event<int> event;
    Listener removed;
    Listener added;
    auto dying = std::make_unique<Listener>();
    // Runs first and changes the list under the raise: it removes one handler still to come, adds
    // another and destroys the owner of a third.
    event.Add([&](int) {
        event.Remove(&removed, &Listener::Note);
        event.Add(&added, &Listener::Note);
        dying.reset();
    });
    event.Add(&removed, &Listener::Note);
    event.Add(dying.get(), [](int) { FAIL(); });
    event(1);
    event(2);
    EXPECT_THAT(removed.heard, testing::IsEmpty());
    // A handler added during a raise waits for the next one, so 1 is missed. The second raise adds
    // it again, and that addition is not heard yet either.
    EXPECT_THAT(added.heard, testing::ElementsAre(2));
}

TEST(Event, MayBeDestroyedByItsHandler) {
    auto event = std::make_unique<Event<>>();
    // The event dies while it is calling this handler, so it must not go on to the next.
    event->Add([&] { event.reset(); });
    event->Add([] { FAIL(); });
    (*event)();
}

TEST_F(CoreTest, ARunOwnsItsStaticsAndRepeatsItsChance) {
    static PerRun<int> counter{[] { return 5; }};
    ++*counter;
    // Has to be the first number drawn in this run, as it is compared with the first of the next.
    const float drawn = Random::Float();
    const Ref<Node> node = Node::Create("left over");
    Restart();
    EXPECT_EQ(*counter, 5);
    EXPECT_EQ(Random::Float(), drawn);
    // The Ref outlives the run, but its node does not; using it must throw.
    EXPECT_THROW(node->name(), Error);
}

TEST_F(CoreTest, AStallOrTimeOutOfFocusIsNoLeapInEitherClock) {
    mRuntime->Step(5);
    // Five seconds in one step count as 0.1 in both clocks.
    EXPECT_NEAR(Clock::time(), 0.1, 1e-9);
    EXPECT_NEAR(Clock::realTime(), 0.1, 1e-9);
    mRuntime->ChangeFocus(false);
    mRuntime->Step(0.05);
    EXPECT_EQ(Clock::realDelta(), 0);
    EXPECT_NEAR(Clock::realTime(), 0.1, 1e-9);
    mRuntime->ChangeFocus(true);
    mRuntime->Step(0.05);
    // Only the 0.1 and the 0.05 after the focus came back are counted; the step without focus
    // added nothing.
    EXPECT_NEAR(Clock::time(), 0.15, 1e-6);
    EXPECT_NEAR(Clock::realTime(), 0.15, 1e-6);
}

}  // namespace
}  // namespace rumble
