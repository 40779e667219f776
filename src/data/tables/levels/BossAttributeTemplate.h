#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// One phase of a boss fight.
struct BossAttributeTemplate : Table<BossAttributeTemplate> {
    std::string key;
    std::string triggerEffect;
    int ATK;
    /// Seconds between volleys.
    float attackCD;
    /// The fewest and the most shots of a volley.
    int attackMinComb;
    int attackMaxComb;
    float attackCombInterval;
    /// Metres of road between the rockets he drops.
    float generateRocketInterval;
    float keepDistance;
};

}  // namespace rumble
