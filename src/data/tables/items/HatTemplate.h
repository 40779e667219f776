#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// What a rider wears on his head.
struct HatTemplate : Table<HatTemplate> {
    std::string key;
    std::string prefabPath;
};

}  // namespace rumble
