/*
 * Plays short scripts of requests and time steps against a state machine and compares the trace
 * that its handlers leave. The constructor registers three states whose handlers append to one
 * string, and Play feeds a script in, then hands that string over and empties it. Tests reach
 * single states through the stored pointers, to add handlers or to read counters.
 */
#include "framework/util/LiteFSM.h"

#include <gmock/gmock.h>

namespace rumble {
namespace {

/// States A, B and C, which write "+A" on entry, "A" on an update and "-A" on exit.
class LiteFSMTest : public testing::Test {
protected:
    LiteFSMTest() {
        for (const char* name : {"A", "B", "C"}) mStates[name] = &mMachine.Add(name, Note("+"), Note(""), Note("-"));
    }

    LiteFSM::Handler Note(const std::string& mark) {
        return [this, mark](LiteFSMState& state) { mTrace += mark + state.Name; };
    }

    static LiteFSM::Handler Request(const std::string& name) {
        return [name](LiteFSMState& state) { state.Performer->setNextState(name); };
    }

    /// Takes a letter as a request, "0" as one for "None" and "." as a step.
    std::string Play(std::string_view script) {
        for (const char action : script) {
            action == '.' ? mMachine.Update(0.25f)
                          : mMachine.setNextState(action == '0' ? "None" : std::string{action});
        }
        return std::exchange(mTrace, {});
    }

    LiteFSM mMachine;
    std::map<std::string, LiteFSMState*> mStates;
    std::string mTrace;
};

// A request for "None" needs no step: "A.0" ends in "-A" at once, and in "A.B0.." it also drops
// the waiting B. Asking for the current state again, as in "A.BA.", cancels B and leads to a plain
// update.
TEST_F(LiteFSMTest, RequestsTakeEffectAtTheNextStep) {
    const std::pair<const char*, const char*> cases[] = {{"..", ""},         {"A", ""},           {"A..", "+AA"},
                                                         {"A.BA.", "+AA"},   {"A.BC.", "+A-A+C"}, {"A.0", "+A-A"},
                                                         {"A.B0..", "+A-A"}, {"A.0A.", "+A-A+A"}};
    for (const auto& [script, trace] : cases) {
        EXPECT_EQ(Play(script), trace) << script;
        Play("0");
    }
}

TEST_F(LiteFSMTest, AStateCountsFromItsEntry) {
    const LiteFSMState& a = *mStates["A"];
    // The first step enters A and the other two update it. 2 * 0.25 = 0.5 is exact in binary, so
    // plain equality holds.
    Play("A...");
    EXPECT_EQ(std::tie(a.LastState, a.TickTime, a.LoopTimes), std::tuple("None", 0.5f, 2));
    Play("B.A.");
    EXPECT_EQ(std::tie(a.LastState, a.TickTime, a.LoopTimes, a.DeltaTime), std::tuple("B", 0.0f, 0, 0.25f));
}

TEST_F(LiteFSMTest, AnExitHandlersRequestIsDroppedAndAnEnterHandlersWaits) {
    mStates["A"]->OnExit.Add(Request("C"));
    mStates["C"]->OnEnter.Add(Request("B"));
    mStates["B"]->OnExit.Add(Request("None"));
    EXPECT_EQ(Play("A.B.."), "+A-A+BB");
    EXPECT_EQ(Play("C."), "-B+C");
    EXPECT_EQ(Play("."), "-C+B");
}

TEST_F(LiteFSMTest, ALockStopsNewRequestsOnly) {
    Play("A.B");
    mMachine.setStateLocked(true);
    EXPECT_EQ(Play("C0.."), "-A+BB");
}

TEST_F(LiteFSMTest, WrongNamesFailAndChangeNothing) {
    EXPECT_ANY_THROW(mMachine.Add("A"));
    EXPECT_EQ(Play("A.X"), "+A");
    // A throwing step skips the exchange in Play, so a mark left by a failed step would show in
    // the last trace. The unknown name stays requested until B replaces it.
    EXPECT_ANY_THROW(Play("."));
    EXPECT_ANY_THROW(Play("."));
    EXPECT_EQ(Play("B."), "-A+B");
}

TEST_F(LiteFSMTest, EachKindOfParameterHasItsOwnTable) {
    mMachine.SetParam("speed", 3);
    mMachine.SetParam("speed", 1.5f);
    EXPECT_EQ(mMachine.GetParam("speed", 0), 3);
    EXPECT_EQ(mMachine.GetParam("speed", 0.0f), 1.5f);
    EXPECT_EQ(mMachine.GetParam<int64_t>("speed", 9), 9);
}

}  // namespace
}  // namespace rumble
