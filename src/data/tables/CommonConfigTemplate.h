#pragma once

#include "data/tables/items/MotorcycleTemplate.h"
#include "data/tables/items/WeaponTemplate.h"
#include "data/tables/rewards/ActivityChallengeTemplate.h"
#include "data/tables/rewards/ActivityExchangeTemplate.h"

namespace rumble {

/// The game's global tuning. Read it through `GameManager::config()`.
struct CommonConfigTemplate : Table<CommonConfigTemplate> {
    std::string key;
    int initialGem;
    int initialCoin;
    int authenticationGem;
    Row<ActivityChallengeTemplate> activityChallenge;
    Rows<ActivityChallengeTemplate> activityChallengeList;
    Row<ActivityExchangeTemplate> activityExchange;
    Rows<ActivityExchangeTemplate> activityExchangeList;
    /// Each of these is the number of cleared levels that opens a feature of the home page.
    int Home_Shield_OpenLevel;
    int Home_AttributePanel_OpenLevel;
    int Home_Weapon_OpenLevel;
    int Home_Motor_OpenLevel;
    int Home_Task_OpenLevel;
    int Home_Signin_OpenLevel;
    int Home_Exchange_OpenLevel;
    int Home_Challenge_OpenLevel;
    /// The share of its health below which a motorcycle smokes.
    float Motorcycle_BrokenEffect_HP_Ratio;
    /// The share of a race in which rivals adapt their speed to the player's.
    float Pursuit_Range;
    Row<WeaponTemplate> TrialWeapon;
    Rows<WeaponTemplate> TrialWeaponList;
    Row<WeaponTemplate> Shop_Weapon;
    Rows<WeaponTemplate> Shop_WeaponList;
    Row<MotorcycleTemplate> Shop_Motorcycle;
    Rows<MotorcycleTemplate> Shop_MotorcycleList;
    int DefeatPlayerCoinReward;
    int BulletTime_GemReward;
    float BulletTime_duration;
    float BulletTime_timeScale;
    float Sensitivity_min;
    float Sensitivity_max;
    /// The full scale of the attribute bars.
    float Motor_attribute_max;
    float Weapon_attribute_max;
};

}  // namespace rumble
