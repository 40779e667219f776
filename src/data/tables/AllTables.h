/*
 * Gathers the record types of the tables into one compile-time list, so that work to be done for
 * each table can be written once as a visitor. `TableList` holds no data; its types exist only as
 * template arguments, which `ForEach` hands to the visitor one by one. A further table joins in
 * with its include and its entry in `AllTables`.
 */
#pragma once

#include "data/tables/CommonConfigTemplate.h"
#include "data/tables/MessageTemplate.h"
#include "data/tables/SoundTemplate.h"
#include "data/tables/StringTemplate.h"
#include "data/tables/items/HatTemplate.h"
#include "data/tables/items/MotorcycleAttributeTemplate.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "data/tables/items/QualityTemplate.h"
#include "data/tables/items/SuitTemplate.h"
#include "data/tables/items/WeaponAttributeTemplate.h"
#include "data/tables/items/WeaponMotionTemplate.h"
#include "data/tables/items/WeaponTemplate.h"
#include "data/tables/levels/AITemplate.h"
#include "data/tables/levels/BossAttributeTemplate.h"
#include "data/tables/levels/BossTemplate.h"
#include "data/tables/levels/CombKillTemplate.h"
#include "data/tables/levels/LevelTemplate.h"
#include "data/tables/levels/ThemeListTemplate.h"
#include "data/tables/levels/ThemeTemplate.h"
#include "data/tables/levels/UrgentTaskTemplate.h"
#include "data/tables/rewards/ActivityChallengeRewardTemplate.h"
#include "data/tables/rewards/ActivityChallengeTemplate.h"
#include "data/tables/rewards/ActivityExchangeTemplate.h"
#include "data/tables/rewards/SigninTemplate.h"
#include "data/tables/rewards/TaskTemplate.h"

namespace rumble {

// The fold over the comma operator runs from left to right, so `TableList<HatTemplate,
// SuitTemplate>` visits hats before suits. The record type is given explicitly because the call
// has no argument to deduce it from; a visitor such as `[]<class Record>() { ... }` fits. An
// exception from one call ends the walk.
template <class... Records>
struct TableList {
    /// Calls `visit.operator()<Record>()` for each table in turn.
    template <class Visitor>
    static void ForEach(Visitor&& visit) {
        (visit.template operator()<Records>(), ...);
    }
};

/// In the order of loading.
using AllTables =
    TableList<ActivityChallengeRewardTemplate, ActivityChallengeTemplate, ActivityExchangeTemplate, AITemplate,
              BossAttributeTemplate, BossTemplate, CombKillTemplate, CommonConfigTemplate, HatTemplate, LevelTemplate,
              MessageTemplate, MotorcycleAttributeTemplate, MotorcycleTemplate, QualityTemplate, SigninTemplate,
              SoundTemplate, StringTemplate, SuitTemplate, TaskTemplate, ThemeListTemplate, ThemeTemplate,
              UrgentTaskTemplate, WeaponAttributeTemplate, WeaponMotionTemplate, WeaponTemplate>;

}  // namespace rumble
