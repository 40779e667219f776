#pragma once

#include "data/tables/levels/BossAttributeTemplate.h"

namespace rumble {

enum class BossType { None = -1, car, copter, Quantity };

/// One meeting with a boss.
struct BossTemplate : Table<BossTemplate> {
    std::string key;
    BossType type;
    std::string prefabPath;
    float driveHeight;
    float halfRoadWidth;
    int maxHP;
    /// The phases, which share his health equally.
    Row<BossAttributeTemplate> attribute;
    Rows<BossAttributeTemplate> attributeList;
};

}  // namespace rumble
