/*
 * Takes one task from `processing` through `completed` to `getted`, and converts it to and from
 * its archived form. `Complete` moves only an open task and `Get` only a completed one, so neither
 * takes the state backwards. Live and restored counts both pass through `SetCount`, which bounds
 * them by the target in the task's row.
 */
#include "data/progress/TaskNode.h"

#include "engine/core/JsonDocument.h"

#include <algorithm>

namespace rumble {
namespace {

int64_t IntegerMember(const Json& object, const char* name) {
    if (!object.at(name).is_number_integer()) throw Error("\"{}\" is no integer", name);
    return object.at(name).get<int64_t>();
}

}  // namespace

TaskNode TaskNode::Serialize(const Json& archived) {
    TaskNode task(TaskTemplate::Require(archived.at("key").get<std::string>()));
    const int64_t state = IntegerMember(archived, "state");
    // Compared as 64 bits before the cast, so a number such as 4294967296 is refused instead of
    // wrapping to a valid state.
    if (state < 0 || state > static_cast<int>(State::getted)) throw Error("{} is no state of a task", state);
    task.mState = static_cast<State>(state);
    // A count saved under a higher target is cut to the row's present one: 80 against a target of
    // 50 becomes 50.
    task.SetCount(IntegerMember(archived, "instanceValue"));
    task.mInitialValue = task.mInstanceValue;
    return task;
}

Json TaskNode::ToJson() {
    mInitialValue = mInstanceValue;
    return {{"key", mTemplate->key}, {"state", static_cast<int>(mState)}, {"instanceValue", mInstanceValue}};
}

std::string TaskNode::description() const { return Format(mTemplate->description->text, mTemplate->value); }

float TaskNode::progress() const {
    // A finished task reports 1 whatever its count is.
    return mState == State::processing ? static_cast<float>(mInstanceValue) / static_cast<float>(mTemplate->value) : 1;
}

void TaskNode::Complete(TaskType type, int value) {
    if (mState != State::processing || type != mTemplate->type) return;
    // Widened before adding, so a very large value cannot overflow `int`; the sum is then clamped
    // to the target.
    SetCount(int64_t{mInstanceValue} + value);
    // Equality is enough, because the clamp never lets the count pass the target.
    if (mInstanceValue == mTemplate->value) mState = State::completed;
}

// Adding the whole target fills the task from any count.
void TaskNode::CompleteImmediate() { Complete(mTemplate->type, mTemplate->value); }

void TaskNode::Get() {
    if (mState == State::completed) mState = State::getted;
}

void TaskNode::SetCount(int64_t count) {
    mInstanceValue = static_cast<int>(std::clamp<int64_t>(count, 0, mTemplate->value));
}

}  // namespace rumble
