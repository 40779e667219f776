#pragma once

#include "data/tables/levels/UrgentTaskTemplate.h"

namespace rumble {

/// The count towards one race's goal.
class UrgentTask {
public:
    enum class State { processing, completed };

    explicit UrgentTask(const UrgentTaskTemplate& row) : mTemplate(row) {}

    /// Counts events; false when they are of another kind, or the goal was already reached.
    bool Excute(UrgentTaskType type, int value = 1);

    State state() const { return mState; }
    const UrgentTaskTemplate& templateRow() const { return mTemplate; }
    int instanceValue() const { return mInstanceValue; }
    std::string description() const;
    /// As in "2/5".
    std::string progress() const;

private:
    const UrgentTaskTemplate& mTemplate;
    State mState = State::processing;
    int mInstanceValue = 0;
};

}  // namespace rumble
