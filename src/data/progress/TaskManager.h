#pragma once

#include "data/progress/TaskNode.h"
#include "engine/scene/Component.h"

namespace rumble {

/// The three daily tasks. What races report changes them in memory only, until `Save`.
class TaskManager final : public Component {
public:
    /// Attaches one to the application's node when there is none.
    static TaskManager& Instance();

    std::vector<TaskNode>& taskNodes() { return mTaskNodes; }
    bool hasCompletedTask() const;
    bool allTaskGetted() const;

    /// In seconds.
    int refreshRemainingTimes() const;
    bool canRefresh() const;
    /// Puts off the next set of tasks until midnight.
    void ResetRefreshTime();
    /// Deals the table's next three rows, or its last three once it is used up.
    void ResetTask();
    void Save();

    /// The next row to deal.
    static int taskSeekIndex();
    static void setTaskSeekIndex(int index);

    void BeatPlayer() { Complete(TaskType::beat, 1); }
    void Win() { Complete(TaskType::win, 1); }
    void Pass() { Complete(TaskType::pass, 1); }
    void PassWithFullBlood() { Complete(TaskType::fullBloodPass, 1); }
    void Accelerate() { Complete(TaskType::accelerate, 1); }
    void HitTreasure() { Complete(TaskType::treasure, 1); }
    void GetCoin(int count) { Complete(TaskType::coin, count); }
    void DriveMeters(int count) { Complete(TaskType::meters, count); }
    void Complete(TaskType type, int value);

private:
    void OnCreate() override;
    void LoadArchive();

    std::vector<TaskNode> mTaskNodes;
    int64_t mNextRefreshTime = 0;
};

}  // namespace rumble
