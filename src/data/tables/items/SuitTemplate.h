#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// The texture of a rider's body.
struct SuitTemplate : Table<SuitTemplate> {
    std::string key;
    std::string texPath;
};

}  // namespace rumble
