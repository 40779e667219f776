#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// An attack. Its key names the rider's animation state.
struct WeaponMotionTemplate : Table<WeaponMotionTemplate> {
    std::string key;
    /// Mirrors the clip for a target on the left instead of the right.
    bool mirror;
    /// Puts the weapon in the hand away from the target.
    bool weaponMirror;
    /// Seconds from the motion's start to the blow or shot.
    float attackTriggerDelay;
};

}  // namespace rumble
