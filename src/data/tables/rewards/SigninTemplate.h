#pragma once

#include "data/tables/items/MotorcycleTemplate.h"
#include "data/tables/items/WeaponTemplate.h"

namespace rumble {

/// A day of the sign-in. It gives its coins, else its gems, else its weapon, else its motorcycle.
struct SigninTemplate : Table<SigninTemplate> {
    std::string key;
    std::string icon;
    Row<WeaponTemplate> weaponReward;
    Rows<WeaponTemplate> weaponRewardList;
    Row<MotorcycleTemplate> motorReward;
    Rows<MotorcycleTemplate> motorRewardList;
    int coinRewardCount;
    int gemRewardCount;
};

}  // namespace rumble
