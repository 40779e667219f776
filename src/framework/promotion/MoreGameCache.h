#pragma once

#include "engine/core/files/Files.h"

#include <set>

/// The folder of the promotion's videos, which stays within a size: the oldest go first, and never one in use.
namespace rumble::MoreGameCache {

constexpr uintmax_t kLargestBytes = uintmax_t{50} << 20;

/// Deletes the oldest videos but those in use until one of that many bytes fits beside the rest. False if it cannot.
bool MakeRoom(const FilePath& folder, uintmax_t bytes, const std::set<FilePath>& inUse,
              uintmax_t largestBytes = kLargestBytes);

/// Counts a video as new again, so that one still wanted is the last to go.
void Touch(const FilePath& video);

}  // namespace rumble::MoreGameCache
