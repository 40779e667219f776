#pragma once

#include "engine/core/files/Files.h"

namespace rumble {

/// Writes a new settings file with the members of `values` as SQLite itself holds them: integers of 64 bits, reals and
/// texts; members of other kinds are left out. For values that the game could never have written.
void WriteRawSettings(const FilePath& file, const Json& values);

}  // namespace rumble
