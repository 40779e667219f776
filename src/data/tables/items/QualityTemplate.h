#pragma once

#include "data/tables/StringTemplate.h"

namespace rumble {

/// How rare an item is, with its frame's colour in bytes.
struct QualityTemplate : Table<QualityTemplate> {
    std::string key;
    int R;
    int G;
    int B;
    Row<StringTemplate> description;
    Rows<StringTemplate> descriptionList;
    int level;
};

}  // namespace rumble
