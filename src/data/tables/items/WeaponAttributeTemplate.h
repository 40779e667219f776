#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// A weapon at one upgrade level.
struct WeaponAttributeTemplate : Table<WeaponAttributeTemplate> {
    std::string key;
    /// What the attribute bar shows.
    int refValue;
    /// The price of the next level.
    int upgradeCoinCost;
    int ATK;
    float modelScale;
    float attackDistance;
    /// The shots of one burst.
    int attackTimes;
    float attackInterval;
};

}  // namespace rumble
