#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// The banner of a combo: the first row for one kill, the next for two, and so on.
struct CombKillTemplate : Table<CombKillTemplate> {
    std::string key;
    std::string icon;
    std::string numbericon;
    std::string soundKey;
};

}  // namespace rumble
