#pragma once

#include "data/tables/StringTemplate.h"

namespace rumble {

/// A reminder for a player who stays away.
struct MessageTemplate : Table<MessageTemplate> {
    std::string key;
    /// Alternatives are separated by "|||".
    Row<StringTemplate> text;
    Rows<StringTemplate> textList;
};

}  // namespace rumble
