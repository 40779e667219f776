#pragma once

#include "engine/core/Event.h"
#include "engine/core/math/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace rumble {

class LiteFSM;
class Node;

/// One state of a `LiteFSM`, with its own clock.
class LiteFSMState {
public:
    /// As a request, this name stops the machine.
    static constexpr std::string_view kNone = "None";

    virtual ~LiteFSMState() = default;

    virtual void OnNotifyUpdate();
    virtual void OnNotifyEnter();
    virtual void OnNotifyExit();

    std::string Name{kNone};
    /// The state that this one was last entered from.
    std::string LastState{kNone};
    /// Seconds since it was entered.
    float TickTime = 0;
    /// The length of its latest update step.
    float DeltaTime = 0;
    /// Update steps since it was entered.
    int LoopTimes = 0;
    LiteFSM* Performer = nullptr;

    Event<LiteFSMState&> OnUpdate;
    Event<LiteFSMState&> OnEnter;
    Event<LiteFSMState&> OnExit;
};

/// A state machine that its owner steps. A requested state is entered at the next step, which updates no state.
class LiteFSM {
public:
    using Handler = std::function<void(LiteFSMState&)>;

    LiteFSM() = default;
    LiteFSM(const LiteFSM&) = delete;
    LiteFSM& operator=(const LiteFSM&) = delete;

    /// Any handler may be empty; `BindTo(this, &Rider::EnterFall)` makes one of a method. Throws on a name in use.
    LiteFSMState& Add(std::string_view name, Handler onEnter = {}, Handler onUpdate = {}, Handler onExit = {});
    LiteFSMState& Add(std::string_view name, std::shared_ptr<LiteFSMState> state);
    /// Forgets every state, without leaving the current one.
    void Clear();

    /// Null while the machine is stopped.
    LiteFSMState* CurState() const { return mCurState.get(); }
    bool IsIn(std::string_view name) const { return mCurState && mCurState->Name == name; }

    /// "None" when nothing is pending.
    const std::string& NextState() const { return mNextState; }
    /// The last request wins. One for the current state cancels it; "None" stops the machine at once.
    void setNextState(std::string_view name);
    /// While locked, the machine ignores requests.
    bool StateLocked() const { return mStateLocked; }
    void setStateLocked(bool locked) { mStateLocked = locked; }

    /// Throws while the pending name is that of no state.
    void Update(float deltaTime);

    /// Each kind (int, float, int64_t, bool, std::string, Vec3, Ref<Node>) has a table of its own.
    template <class T>
    T SetParam(const std::string& paramName, T value) {
        return std::get<Params<T>>(mParams)[paramName] = value;
    }

    template <class T>
    T GetParam(const std::string& paramName, T fallback = T()) const {
        const auto& params = std::get<Params<T>>(mParams);
        const auto found = params.find(paramName);
        return found == params.end() ? fallback : found->second;
    }

private:
    template <class T>
    using Params = std::map<std::string, T>;

    void EnterNextState();
    void LeaveCurState();

    // Shared, so that a state outlives a `Clear` from inside its own handler.
    std::map<std::string, std::shared_ptr<LiteFSMState>, std::less<>> mStates;
    std::shared_ptr<LiteFSMState> mCurState;
    std::string mNextState{LiteFSMState::kNone};
    bool mStateLocked = false;
    bool mLeaving = false;
    std::tuple<Params<int>, Params<float>, Params<int64_t>, Params<bool>, Params<std::string>, Params<Vec3>,
               Params<Ref<Node>>>
        mParams;
};

}  // namespace rumble
