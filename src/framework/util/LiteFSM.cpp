/*
 * Runs named states by request. A request only records a name, and the next Update makes the
 * change: exit handlers of the old state first, then enter handlers of the new one. A request for
 * "None" is the exception, since it leaves the current state within the call itself.
 */
#include "framework/util/LiteFSM.h"

#include "engine/core/Error.h"

namespace rumble {

void LiteFSMState::OnNotifyUpdate() {
    // Counted before the handlers run, so the first update sees 1.
    ++LoopTimes;
    OnUpdate(*this);
}

void LiteFSMState::OnNotifyEnter() {
    LoopTimes = 0;
    OnEnter(*this);
}

void LiteFSMState::OnNotifyExit() { OnExit(*this); }

LiteFSMState& LiteFSM::Add(std::string_view name, Handler onEnter, Handler onUpdate, Handler onExit) {
    auto state = std::make_shared<LiteFSMState>();
    state->OnEnter.Add(std::move(onEnter));
    state->OnUpdate.Add(std::move(onUpdate));
    state->OnExit.Add(std::move(onExit));
    return Add(name, std::move(state));
}

LiteFSMState& LiteFSM::Add(std::string_view name, std::shared_ptr<LiteFSMState> state) {
    state->Name = name;
    state->Performer = this;
    if (!mStates.try_emplace(state->Name, state).second) throw Error("there is already a state \"{}\"", name);
    return *state;
}

void LiteFSM::Clear() {
    mCurState = nullptr;
    mStates.clear();
}

void LiteFSM::setNextState(std::string_view name) {
    if (mStateLocked) return;
    const bool stops = name == LiteFSMState::kNone;
    mNextState = IsIn(name) ? LiteFSMState::kNone : name;
    if (!stops || !mCurState) return;
    LeaveCurState();
    mCurState = nullptr;
}

void LiteFSM::Update(float deltaTime) {
    if (mNextState != LiteFSMState::kNone) return EnterNextState();
    if (const std::shared_ptr<LiteFSMState> state = mCurState) {
        state->DeltaTime = deltaTime;
        // The step that enters a state adds no time: after it, one update of 0.5 gives a TickTime
        // of 0.5.
        state->TickTime += deltaTime;
        state->OnNotifyUpdate();
    }
}

void LiteFSM::EnterNextState() {
    const auto found = mStates.find(mNextState);
    // Checked before anything changes, so an unknown name leaves the current state running and the
    // request pending.
    if (found == mStates.end()) throw Error("there is no state \"{}\"", mNextState);
    const std::shared_ptr<LiteFSMState> next = found->second;
    next->LastState = mCurState ? std::string_view(mCurState->Name) : LiteFSMState::kNone;
    next->TickTime = 0;
    LeaveCurState();
    // Cleared between the two sets of handlers: a request made while leaving is dropped, and one
    // made while entering waits for the next step.
    mNextState = LiteFSMState::kNone;
    mCurState = next;
    next->OnNotifyEnter();
}

// The callers replace mCurState only afterwards, so exit handlers start with their own state still
// current.
void LiteFSM::LeaveCurState() {
    // An exit handler that asks for "None" would otherwise run itself without end.
    if (!mCurState || std::exchange(mLeaving, true)) return;
    const struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } evenOnFailure{mLeaving};
    const std::shared_ptr<LiteFSMState> state = mCurState;
    state->OnNotifyExit();
}

}  // namespace rumble
