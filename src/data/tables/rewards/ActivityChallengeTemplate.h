#pragma once

#include "data/tables/levels/ThemeTemplate.h"
#include "data/tables/rewards/ActivityChallengeRewardTemplate.h"

namespace rumble {

/// The challenge run.
struct ActivityChallengeTemplate : Table<ActivityChallengeTemplate> {
    std::string key;
    /// One for each level.
    Row<ActivityChallengeRewardTemplate> rewards;
    Rows<ActivityChallengeRewardTemplate> rewardsList;
    Row<ThemeTemplate> theme;
    Rows<ThemeTemplate> themeList;
};

}  // namespace rumble
