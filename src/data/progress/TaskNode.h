#pragma once

#include "data/tables/rewards/TaskTemplate.h"
#include "engine/core/Json.h"

namespace rumble {

/// One daily task and how far the player has come with it.
class TaskNode {
public:
    /// A `completed` task waits for its reward to be claimed.
    enum class State { processing, completed, getted };

    explicit TaskNode(Row<TaskTemplate> row) : mTemplate(std::move(row)) {}
    /// Throws when the object is malformed or names no row.
    static TaskNode Serialize(const Json& archived);
    /// Also makes the present count the `initialValue`.
    Json ToJson();

    const Row<TaskTemplate>& templateRow() const { return mTemplate; }
    std::string description() const;
    State state() const { return mState; }
    int instanceValue() const { return mInstanceValue; }
    /// The count at the last save or load, from which the panel animates.
    int initialValue() const { return mInitialValue; }
    /// 0 to 1.
    float progress() const;

    /// Counts towards this task, if it is of that type and still open.
    void Complete(TaskType type, int value);
    void CompleteImmediate();
    /// Marks a completed task's reward as claimed.
    void Get();

private:
    /// Holds it between 0 and the target.
    void SetCount(int64_t count);

    Row<TaskTemplate> mTemplate;
    State mState = State::processing;
    int mInstanceValue = 0;
    int mInitialValue = 0;
};

}  // namespace rumble
