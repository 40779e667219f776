/*
 * Holds the day's tasks in memory, deals them from the task table and keeps them in the store as a
 * JSON array. On creation the saved refresh time and tasks are loaded, and a new set is dealt when
 * no saved task was restored. Reports of progress go through `Complete` to each node, which
 * decides for itself whether the report counts. `ResetTask` saves the set it deals, while the
 * refresh time is written separately by `ResetRefreshTime`; neither calls the other.
 */
#include "data/progress/TaskManager.h"

#include "data/GameManager.h"
#include "data/game/StoredTime.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "engine/scene/Node.h"
#include "framework/platform/VeskApplication.h"

#include <algorithm>

namespace rumble {
namespace {

constexpr int kTasksPerDay = 3;
constexpr std::string_view kArchiveKey = "task_archives";
constexpr std::string_view kRefreshTimeKey = "task_refresh_time";
constexpr std::string_view kSeekIndexKey = "task_seekindex";

PerRun<Ref<TaskManager>> sInstance;

// Yields either no tasks or exactly three, and throws for any other shape. The list is built
// locally, so a fault in the third task discards the first two as well instead of leaving the
// caller with part of a set.
std::vector<TaskNode> ParseArchive(const std::string& text) {
    const Json archive = text.empty() ? Json::array() : ParseJson(text);
    if (!archive.is_array() || (!archive.empty() && archive.size() != kTasksPerDay))
        throw Error("it is no list of {} tasks", kTasksPerDay);
    std::vector<TaskNode> tasks;
    for (const Json& task : archive) tasks.push_back(TaskNode::Serialize(task));
    return tasks;
}

}  // namespace

TaskManager& TaskManager::Instance() {
    return *sInstance ? **sInstance : VeskApplication::Instance().node().Add<TaskManager>();
}

void TaskManager::OnCreate() {
    *sInstance = this;
    mNextRefreshTime = StoredTime::Read(kRefreshTimeKey).value_or(0);
    LoadArchive();
    // Covers a first run, a saved empty list and an archive that could not be read, since
    // `LoadArchive` leaves the list empty in each of these cases.
    if (mTaskNodes.empty()) ResetTask();
}

void TaskManager::LoadArchive() {
    try {
        mTaskNodes = ParseArchive(Store::GetString(kArchiveKey));
    } catch (const std::exception& fault) {
        // A damaged archive costs the player the saved progress but does not stop the component
        // from being created.
        Log::Warning("the saved \"{}\" is ignored: {}", kArchiveKey, fault.what());
    }
}

void TaskManager::Save() {
    Json archive = Json::array();
    // The nodes are taken by mutable reference because `ToJson` also moves each task's initial
    // count up to the present one.
    for (TaskNode& task : mTaskNodes) archive.push_back(task.ToJson());
    Store::SetString(kArchiveKey, archive.dump());
}

void TaskManager::ResetTask() {
    const Rows<TaskTemplate> rows = TaskTemplate::Lis();
    // With 10 rows the last possible start is row 7. A seek index of 6 deals rows 6 to 8 and
    // stores 9; the next deal clamps 9 to 7, deals rows 7 to 9 and stores 10, and later deals
    // repeat those rows.
    const int lastFirst = static_cast<int>(rows.size()) - kTasksPerDay;
    // Thrown before the list is cleared, so the present tasks survive a table that is too short.
    // It also keeps the upper bound of the clamp from falling below 0.
    if (lastFirst < 0) throw Error("the task table needs {} rows", kTasksPerDay);
    const int first = std::clamp(taskSeekIndex(), 0, lastFirst);
    mTaskNodes.clear();
    for (int index = first; index < first + kTasksPerDay; ++index) mTaskNodes.emplace_back(rows[index]);
    setTaskSeekIndex(first + kTasksPerDay);
    Save();
}

int TaskManager::taskSeekIndex() { return Store::GetInt(kSeekIndexKey); }
void TaskManager::setTaskSeekIndex(int index) { Store::SetInt(kSeekIndexKey, index); }

bool TaskManager::hasCompletedTask() const {
    return std::ranges::count(mTaskNodes, TaskNode::State::completed, &TaskNode::state) > 0;
}

// Also true for an empty list, where both sides are 0.
bool TaskManager::allTaskGetted() const {
    return std::ranges::count(mTaskNodes, TaskNode::State::getted, &TaskNode::state) == std::ssize(mTaskNodes);
}

int TaskManager::refreshRemainingTimes() const { return StoredTime::SecondsUntil(mNextRefreshTime); }
// The time alone is not enough: a task that is still open, or completed but not claimed, holds the
// refresh back. `ResetTask` does not check this itself.
bool TaskManager::canRefresh() const { return refreshRemainingTimes() == 0 && allTaskGetted(); }

void TaskManager::ResetRefreshTime() {
    mNextRefreshTime = GameManager::nextDay00Time();
    StoredTime::Write(kRefreshTimeKey, mNextRefreshTime);
}

void TaskManager::Complete(TaskType type, int value) {
    // Counts only ever go up; a negative value would otherwise take progress away from an open
    // task.
    if (value <= 0) return;
    for (TaskNode& task : mTaskNodes) task.Complete(type, value);
}

}  // namespace rumble
