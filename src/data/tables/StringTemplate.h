#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// A text in the player's language. It may hold line breaks and placeholders such as "{0}".
struct StringTemplate : Table<StringTemplate> {
    std::string key;
    std::string text;
};

}  // namespace rumble
