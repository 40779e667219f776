#pragma once

#include "data/tables/levels/ThemeTemplate.h"

namespace rumble {

/// The themes of a store region and A/B group, in the order they are played.
struct ThemeListTemplate : Table<ThemeListTemplate> {
    std::string key;
    Row<ThemeTemplate> theme;
    Rows<ThemeTemplate> themeList;
};

}  // namespace rumble
