#pragma once

#include "data/tables/items/WeaponTemplate.h"

namespace rumble {

/// What flags buy. All prices are in flags.
struct ActivityExchangeTemplate : Table<ActivityExchangeTemplate> {
    std::string key;
    Row<WeaponTemplate> weapon;
    Rows<WeaponTemplate> weaponList;
    int weaponPrice;
    int coinReward;
    int coinPrice;
    int gemReward;
    int gemPrice;
};

}  // namespace rumble
