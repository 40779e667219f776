#pragma once

#include "data/tables/SoundTemplate.h"
#include "data/tables/StringTemplate.h"
#include "data/tables/items/QualityTemplate.h"
#include "data/tables/items/WeaponAttributeTemplate.h"
#include "data/tables/items/WeaponMotionTemplate.h"

namespace rumble {

enum class WeaponType { None = -1, gun, stick, Quantity };

/// A kind of weapon.
struct WeaponTemplate : Table<WeaponTemplate> {
    std::string key;
    Row<StringTemplate> name;
    Rows<StringTemplate> nameList;
    Row<QualityTemplate> quality;
    Rows<QualityTemplate> qualityList;
    /// Won in an event, never bought.
    bool activityGet;
    int unlockLevel;
    std::string remark;
    int getGemPrice;
    int getAdsTimes;
    /// Empty for bare hands.
    std::string prefabPath;
    std::string icon;
    Row<SoundTemplate> sound;
    Rows<SoundTemplate> soundList;
    Row<WeaponMotionTemplate> motion;
    Rows<WeaponMotionTemplate> motionList;
    WeaponType type;
    bool attackMultipleTargets;
    /// How long a target must stay in reach before the attack starts.
    float attackBufferTime;
    std::string attackEffect;
    std::string hitEffect;
    bool hitEffectToHead;
    bool singleHand;
    /// One row for each level, level 1 first.
    Row<WeaponAttributeTemplate> attribute;
    Rows<WeaponAttributeTemplate> attributeList;
};

}  // namespace rumble
