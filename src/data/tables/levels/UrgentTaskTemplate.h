#pragma once

#include "data/tables/StringTemplate.h"

namespace rumble {

enum class UrgentTaskType { None = -1, accelerate, beat, gem, hitObstacle, jump, treasure, Quantity };

/// A task that is set and settled within one race.
struct UrgentTaskTemplate : Table<UrgentTaskTemplate> {
    std::string key;
    std::string icon;
    /// "{0}" stands for `value`.
    Row<StringTemplate> description;
    Rows<StringTemplate> descriptionList;
    int gemRewardCount;
    UrgentTaskType type;
    int value;
};

}  // namespace rumble
