#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Times in the store, which keeps 64-bit numbers as decimal text.
namespace rumble::StoredTime {

/// A value that does not parse is logged and counts as absent.
std::optional<int64_t> Read(std::string_view key);
void Write(std::string_view key, int64_t time);

/// The seconds from now until such a time, or 0 once it has come.
int SecondsUntil(int64_t time);

}  // namespace rumble::StoredTime
