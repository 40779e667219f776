#pragma once

#include "engine/core/Error.h"

#include <algorithm>

namespace rumble {

/// The row of a motorcycle or weapon for a level counted from 1, or for the nearest level that it has.
template <class Item>
const auto& LevelRow(const Item& item, int level) {
    if (item.attributeList.empty()) throw Error("the item {} has no levels", item.key);
    return *item.attributeList[std::clamp(level, 1, static_cast<int>(item.attributeList.size())) - 1];
}

}  // namespace rumble
