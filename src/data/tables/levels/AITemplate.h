#pragma once

#include "data/tables/StringTemplate.h"
#include "data/tables/items/HatTemplate.h"
#include "data/tables/items/MotorcycleTemplate.h"
#include "data/tables/items/SuitTemplate.h"
#include "data/tables/items/WeaponTemplate.h"

namespace rumble {

/// A computer rider. His motorcycle, weapon, hat and suit are drawn from the lists for each race.
struct AITemplate : Table<AITemplate> {
    std::string key;
    Row<StringTemplate> name;
    Rows<StringTemplate> nameList;
    Row<MotorcycleTemplate> motor;
    Rows<MotorcycleTemplate> motorList;
    int motorLevel;
    Row<WeaponTemplate> weapon;
    Rows<WeaponTemplate> weaponList;
    int weaponLevel;
    Row<HatTemplate> hat;
    Rows<HatTemplate> hatList;
    Row<SuitTemplate> suit;
    Rows<SuitTemplate> suitList;
    /// How far he may stretch his starting lead before he waits for the player.
    float waitingDistance;
    /// The hits he takes before he fights.
    int hurtToBeatBack;
    /// The chance in percent that he fights at all.
    int attackPossibility;
    float radarCastDistance;
    /// Factors on his top speed: away from the player, just ahead of him, and just behind him.
    float speedScale;
    float idlingScale;
    float sprintScale;
    float pursuitWidth;
    float pursuitDistance;
};

}  // namespace rumble
