/*
 * Exercises nodes, components, templates, delayed calls, routines and scene changes by having a
 * Diarist component write down what happens to it. Its entries go to one shared diary, and
 * TakeDiary returns and empties it, so each expectation covers only what was written since the
 * last take. Trees come from JSON through Build or from files added with AddResource, while
 * AddDiarist makes a single node whose creation entry is already discarded. Time passes only
 * through Step and RunFor.
 */
#include "engine/core/time/Clock.h"
#include "engine/scene/Child.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PerRun<std::vector<std::string>> sDiary;

// The exchange leaves an empty diary behind, so an entry is seen by one expectation only.
std::vector<std::string> TakeDiary() { return std::exchange(*sDiary, {}); }

/// Writes down its steps.
class Diarist final : public Component {
public:
    // The names listed here are the ones a template may set; any other, such as "sise", makes
    // reading fail. The partner is given as a node's name and ends up as a reference to that node.
    void Read(Fields& fields) override {
        fields("size", size);
        fields("tint", tint);
        fields("partner", partner);
        fields("count", count);
    }

    void Note(const std::string& what) { sDiary->push_back(node().name() + " " + what); }
    void Ring() { Note("rang"); }

    // Writes once after a physics step and once half a second later. Each co_await is a point
    // where the routine can be dropped, after which the remaining entries do not appear.
    Routine Patrol() {
        co_await Wait::PhysicsStep();
        Note("after physics");
        co_await Wait::Seconds(0.5f);
        Note("after waiting");
    }

    float size = 0;
    int count = 0;
    Color tint;
    Ref<Node> partner;
    Callback eachFrame;

private:
    void OnCreate() override { Note("created"); }
    void OnDestroy() override { Note("destroyed"); }
    void OnFrame() override {
        // The callback is empty unless a test sets it, and calling an empty one would be an error.
        if (eachFrame) eachFrame();
    }
};

class SceneTest : public EngineTest {
protected:
    // Templates can name only registered components, so this has to come before the first Build
    // that mentions a Diarist.
    SceneTest() { Templates::Register<Diarist>(); }

    static Diarist& AddDiarist(std::string name) {
        auto& diarist = Node::Create(std::move(name)).Add<Diarist>();
        // Drops the "created" entry, along with anything else still in the diary, so take earlier
        // entries before adding another diarist.
        TakeDiary();
        return diarist;
    }
};

TEST_F(SceneTest, CreationWaitsForTheWholeTreeAndForActivity) {
    const Node& root = Build(R"({"children": [
        {"name": "a", "Diarist": {"partner": "c"}, "children": [{"name": "b", "Diarist": {}}]},
        {"name": "c", "active": false, "Diarist": {}}]})");
    // The parent is created before its child. The inactive "c" writes nothing yet, although the
    // partner reference to it is already resolved, and it is created once it becomes active.
    EXPECT_THAT(TakeDiary(), ElementsAre("a created", "b created"));
    root.Descendant("a").Get<Diarist>().partner->setActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("c created"));
}

TEST_F(SceneTest, TemplatesNestWithOverrides) {
    AddResource("Test/base.prefab", R"({"Diarist": {"size": 1, "tint": "#ff000080"},
        "children": [{"name": "arm", "children": [{"name": "hand"}, {"name": "watch"}]}]})");
    // The using node overrides the size but keeps the tint from the file. Overrides address nodes
    // below by path or name: "arm/hand" is renamed and moved, and null removes "watch". The second
    // child uses "#watch" to take that one node out of the same file, where it still exists.
    const Node& root =
        Build(R"({"children": [{"use": "Test/base", "Diarist": {"size": 2}, "children": [{"name": "leg"}],
        "override": {"arm/hand": {"name": "hook", "position": [1, 2, 3]}, "watch": null}}, {"use": "Test/base#watch"}]})");
    const Node& base = root.DirectChild("base");
    EXPECT_EQ(base.Get<Diarist>().size, 2);
    EXPECT_EQ(base.Get<Diarist>().tint, ColorFromBytes(255, 0, 0, 128));
    EXPECT_EQ(base.Descendant("hook").position(), Vec3(1, 2, 3));
    // The file's own children come first and the added ones after them, so "leg" is at index 1
    // behind "arm".
    EXPECT_EQ(base.children()[1].name(), "leg");
    EXPECT_FALSE(base.FindDescendant("watch"));
    EXPECT_TRUE(root.FindChild("watch"));
}

TEST_F(SceneTest, ABrokenTemplateNamesFileAndNodeAndLeavesNothing) {
    AddResource("Test/loop.prefab", R"({"use": "Test/loop"})");
    // Each text is paired with a part of the message it must cause. The count is 2^32 + 5, which
    // would turn into 5 if it were cut to 32 bits, so it has to be refused rather than wrapped.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "arm", "Wing": {}}]})", "arm: unknown component \"Wing\""},
        {R"({"children": [{"name": "arm", "Diarist": {"sise": 1}}]})", "arm: Diarist: unknown field \"sise\""},
        {R"({"children": [{"name": "arm", "postion": 1}]})", "arm: unknown field"},
        {R"({"Diarist": {"tint": "red"}})", "tint: expected a colour"},
        {R"({"Diarist": {"count": 4294967301}})", "count: expected an integer that an int holds"},
        {R"({"use": "Test/absent"})", "Test/absent"},
        {R"({"use": "Test/loop"})", "uses itself"},
        {R"({"name": )", "parse error"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Build(each.first); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr("Test/built"), HasSubstr(each.second))));
    }
    // Nodes made before the error was met must be gone too, or half-built trees would stay in the
    // world.
    EXPECT_TRUE(World::topLevel().empty());
}

TEST_F(SceneTest, ARunThatReusesAnothersTemplatesReadsThemNoMore) {
    AddResource("Test/base.prefab", R"({"Diarist": {"size": 1}})");
    Templates::Instantiate("Test/base");
    // Holding the shared pointer keeps the parsed templates alive through the restarts below. The
    // file then changes, so the size read tells whether the old parse or the new text was used.
    const std::shared_ptr<Templates::Parsed> parsed = Templates::parsed();
    AddResource("Test/base.prefab", R"({"Diarist": {"size": 2}})");
    for (const float size : {1, 2}) {
        Restart();
        Templates::Register<Diarist>();
        // The first round hands over the old parse and gets size 1; the second does not, reads the
        // file again and gets 2.
        if (size == 1) Templates::Reuse(parsed);
        EXPECT_EQ(Templates::Instantiate("Test/base").Get<Diarist>().size, size);
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Node& root = Build(R"({"children": [{"name": "a", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
                                        {"name": "b", "position": [5, 0, 0]}]})");
    Node& moved = root.Descendant("b");
    moved.setParent(&root.Descendant("a"));
    // The new parent is moved, turned by 90 degrees and scaled by 2, so the local values must
    // change to cancel all three; the local scale, for one, becomes 0.5.
    EXPECT_THAT(moved.position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(moved.forward(), IsNear(kForward));
    EXPECT_THAT(moved.worldScale(), IsNear(kOne));
    // The moved node is now below the root, so this would close a loop in the tree.
    EXPECT_THROW(root.setParent(&moved), Error);
}

TEST_F(SceneTest, AChildIsKeptWhileItLivesAndThenSoughtAgain) {
    const Node& root = Build(R"({"Diarist": {}, "children": [
        {"name": "a", "children": [{"name": "c", "children": [{"name": "x"}]}]}, {"name": "b", "children": [{"name": "x"}]}]})");
    const Child<Node> child(&root.Get<Diarist>(), "x");
    // The search goes depth first: the "x" under a/c is found before the one under "b", though it
    // lies deeper.
    EXPECT_EQ(child->parent()->name(), "c");
    // A found node is kept by identity, so renaming it does not start a new search; only its
    // destruction does. When no "x" is left, using the child throws an error that names it.
    child->setName("renamed");
    child->DestroyNow();
    EXPECT_EQ(child->parent()->name(), "b");
    child->DestroyNow();
    EXPECT_THAT([&] { *child; }, testing::ThrowsMessage<Error>(HasSubstr("\"x\"")));
}

TEST_F(SceneTest, DelayedCallsCountGameTime) {
    Diarist& diarist = AddDiarist("a");
    // The first argument is the wait before the first call, the second the time between calls: it
    // rings at 1 s and 1.5 s, twice in the 1.5 s of game time below. A call after 0 s still runs
    // while game time stands still.
    diarist.CallEvery(1, 0.5f, &Diarist::Ring);
    diarist.CallAfter(0, [&] { diarist.Note("at once"); });
    Clock::setScale(0);
    RunFor(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("a at once"));
    Clock::setScale(1);
    RunFor(1.5);
    EXPECT_THAT(TakeDiary(), ElementsAre("a rang", "a rang"));
    diarist.CancelCall(&Diarist::Ring);
    RunFor(2);
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(SceneTest, CallsInRealTimeRunOnWhileGameTimeStands) {
    Diarist& diarist = AddDiarist("a");
    diarist.CallEveryInRealTime(1, 0.5f, &Diarist::Ring);
    Clock::setScale(0);
    // By 1.6 s of real time the calls at 1 s and 1.5 s have come, and the next is not due until 2
    // s.
    RunFor(1.6);
    EXPECT_THAT(TakeDiary(), ElementsAre("a rang", "a rang"));
    diarist.CancelCall(&Diarist::Ring);
    RunFor(2);
    EXPECT_THAT(TakeDiary(), IsEmpty());
}

TEST_F(SceneTest, DeactivationStopsRoutinesButNotDelayedCalls) {
    Diarist& diarist = AddDiarist("a");
    diarist.StartRoutine(diarist.Patrol());
    RunFor(0.6);
    EXPECT_THAT(TakeDiary(), ElementsAre("a after physics", "a after waiting"));
    diarist.StartRoutine(diarist.Patrol());
    diarist.CallAfter(0.1f, &Diarist::Ring);
    // Switching off and on again within the same frame is enough to end the routine, and it does
    // not resume. The delayed call survives and still rings.
    diarist.node().setActive(false);
    diarist.node().setActive(true);
    RunFor(1);
    EXPECT_THAT(TakeDiary(), ElementsAre("a rang"));
}

// The second wait must never return: by then the diarist is destroyed, and the pointer held by the
// routine no longer leads to anything.
Routine DestroyOwnNode(Diarist* diarist) {
    co_await Wait::NextFrame();
    diarist->node().DestroyNow();
    co_await Wait::NextFrame();
    diarist->Ring();
}

TEST_F(SceneTest, ANodeMayDestroyItselfFromAnyCallback) {
    Event<> event;
    // Each entry arranges for the node to be destroyed from inside a different kind of callback: a
    // frame, a repeated call, the end of a tween, a routine and an event.
    const std::function<void(Diarist&, Callback)> ways[] = {
        [](Diarist& diarist, Callback destroy) { diarist.eachFrame = std::move(destroy); },
        [](Diarist& diarist, Callback destroy) { diarist.CallEvery(0.01f, 0, std::move(destroy)); },
        [](Diarist& diarist, Callback destroy) { Tween::Scale(diarist.node(), kZero, 0).Then(std::move(destroy)); },
        [](Diarist& diarist, const Callback&) { diarist.StartRoutine(DestroyOwnNode(&diarist)); },
        [&](Diarist& diarist, Callback destroy) { event.Add(&diarist, std::move(destroy)); },
    };
    for (const auto& arrange : ways) {
        Diarist& diarist = AddDiarist("a");
        arrange(diarist, [&] { diarist.node().DestroyNow(); });
        // The event, the delayed call and the second tween would all ring if they outlived the
        // node. Since event() runs right after the Step, the first four ways must have destroyed
        // it by then; in the fifth, the event destroys it and must skip the ring added behind.
        event.Add(&diarist, &Diarist::Ring);
        diarist.CallAfter(0.1f, &Diarist::Ring);
        Tween::Move(diarist.node(), kOne, 0.1f).Then([&] { diarist.Ring(); });
        Step();
        event();
        RunFor(0.3);
        EXPECT_THAT(TakeDiary(), ElementsAre("a destroyed"));
    }
}

TEST_F(SceneTest, AFailureStaysInItsCallback) {
    // The faulty node is made first. Its error is recorded with the node's name in front, and the
    // other node still gets its frame.
    AddDiarist("faulty").eachFrame = [] { throw Error("flat tyre"); };
    Diarist& sound = AddDiarist("sound");
    sound.eachFrame = [&] { sound.Ring(); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("faulty: flat tyre"));
    EXPECT_THAT(TakeDiary(), ElementsAre("sound rang"));
}

TEST_F(SceneTest, ASceneReplacesAllButKeptNodesAtTheFrameEnd) {
    AddResource("Scenes/Next.scene", R"([{"name": "new", "Diarist": {}}])");
    AddDiarist("old");
    AddDiarist("kept").node().KeepAcrossScenes();
    World::LoadScene("Next");
    // LoadScene only asks for the change, so nothing has happened yet. At the end of the frame the
    // old nodes go before the new ones are created, and the kept one writes nothing.
    EXPECT_THAT(TakeDiary(), IsEmpty());
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("old destroyed", "new created"));
}

}  // namespace
}  // namespace rumble
