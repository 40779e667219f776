#pragma once

#include "data/tables/StringTemplate.h"

namespace rumble {

enum class TaskType { None = -1, accelerate, beat, coin, fullBloodPass, meters, pass, treasure, win, Quantity };

/// A daily task. They are dealt in the table's order.
struct TaskTemplate : Table<TaskTemplate> {
    std::string key;
    /// "{0}" stands for `value`.
    Row<StringTemplate> description;
    Rows<StringTemplate> descriptionList;
    int gemRewardCount;
    TaskType type;
    int value;
};

}  // namespace rumble
