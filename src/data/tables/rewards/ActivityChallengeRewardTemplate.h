#pragma once

#include "data/tables/items/MotorcycleTemplate.h"

namespace rumble {

/// What a level of the challenge run pays.
struct ActivityChallengeRewardTemplate : Table<ActivityChallengeRewardTemplate> {
    std::string key;
    /// The prize for the whole run, in the last row only.
    Row<MotorcycleTemplate> motor;
    Rows<MotorcycleTemplate> motorList;
    int gemReward;
};

}  // namespace rumble
