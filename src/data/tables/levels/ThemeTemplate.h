/*
 * Describes a theme row whose cells fill the fields by position, so reordering them misreads the
 * table.
 */
#pragma once

#include "data/tables/StringTemplate.h"
#include "data/tables/levels/LevelTemplate.h"

namespace rumble {

/// A landscape and its levels.
struct ThemeTemplate : Table<ThemeTemplate> {
    std::string key;
    Row<StringTemplate> name;
    Rows<StringTemplate> nameList;
    std::string skybox;
    std::string defaultTireEffect;
    int fogR;
    int fogG;
    int fogB;
    std::string icon;
    // Only peeks at the cell, which levelList then consumes.
    Row<LevelTemplate> level;
    Rows<LevelTemplate> levelList;
};

}  // namespace rumble
