#pragma once

#include "data/tables/StringTemplate.h"
#include "data/tables/items/MotorcycleAttributeTemplate.h"
#include "data/tables/items/QualityTemplate.h"

namespace rumble {

enum class MotorCapacity { None = -1, acc, fever, none, Quantity };

/// A model of motorcycle.
struct MotorcycleTemplate : Table<MotorcycleTemplate> {
    std::string key;
    std::string prefabPath;
    /// The rider's child node that is his look on this motorcycle.
    std::string playerSkin;
    /// Whether the rider wears a hat.
    bool canDress;
    std::string thumbnail;
    std::string icon;
    Row<StringTemplate> name;
    Rows<StringTemplate> nameList;
    Row<QualityTemplate> quality;
    Rows<QualityTemplate> qualityList;
    std::string accelerateEffect;
    std::string tireTrace;
    std::string trailEffect;
    MotorCapacity capacity;
    std::string capacityIcon;
    float capacityDuration;
    /// Won in an event, never bought.
    bool activityGet;
    int unlockLevel;
    std::string remark;
    int getGemPrice;
    int getAdsTimes;
    /// One row for each level, level 1 first.
    Row<MotorcycleAttributeTemplate> attribute;
    Rows<MotorcycleAttributeTemplate> attributeList;
};

}  // namespace rumble
