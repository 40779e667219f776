#pragma once

#include "data/tables/StringTemplate.h"
#include "data/tables/levels/AITemplate.h"
#include "data/tables/levels/BossTemplate.h"
#include "data/tables/levels/UrgentTaskTemplate.h"

namespace rumble {

enum class LevelType { None = -1, bonus, boss, normal, Quantity };
enum class RecommendType { None = -1, empty, motor, weapon, Quantity };

/// One race.
struct LevelTemplate : Table<LevelTemplate> {
    std::string key;
    LevelType type;
    /// The trial that the home page offers before it.
    RecommendType recommend;
    int gemReward;
    Row<StringTemplate> tips;
    Rows<StringTemplate> tipsList;
    /// One for each trip round all the levels, the last for every later trip.
    Row<UrgentTaskTemplate> urgentTask;
    Rows<UrgentTaskTemplate> urgentTaskList;
    std::string curvedMap;
    std::string resPath;
    Row<AITemplate> ai;
    Rows<AITemplate> aiList;
    Row<BossTemplate> boss;
    Rows<BossTemplate> bossList;
};

}  // namespace rumble
