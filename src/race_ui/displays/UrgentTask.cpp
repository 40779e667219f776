/*
 * Counts a task's progress up to its template's value and words it for display; a completed task
 * takes no more.
 */
#include "race_ui/displays/UrgentTask.h"

#include "engine/core/Format.h"

#include <algorithm>

namespace rumble {

bool UrgentTask::Excute(UrgentTaskType type, int value) {
    if (type != mTemplate.type || mState != State::processing) return false;
    // Held between 0 and the goal: with a goal of 10, 8 plus 5 gives 10 and completes the task,
    // and 3 minus 5 gives 0.
    mInstanceValue = std::min(std::max(mInstanceValue + value, 0), mTemplate.value);
    if (mInstanceValue == mTemplate.value) mState = State::completed;
    return true;
}

std::string UrgentTask::description() const { return Format(mTemplate.description->text, mTemplate.value); }

std::string UrgentTask::progress() const { return Format("{0}/{1}", mInstanceValue, mTemplate.value); }

}  // namespace rumble
