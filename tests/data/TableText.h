#pragma once

#include "engine/core/Format.h"

#include <fmt/format.h>

namespace rumble {

/// A table in the game's format, from rows whose cells are separated by "|".
inline std::string TableText(const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const std::string& row : rows) lines.push_back(fmt::format("{}", fmt::join(Split(row, "|"), "%^%")));
    return fmt::format("{}", fmt::join(lines, "%-%\n"));
}

}  // namespace rumble
