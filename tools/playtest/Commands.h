#pragma once

#include "engine/core/Json.h"

#include <string_view>

namespace rumble {

class Driver;

/// Carries out one line of a script. The answer has "ok", and "error" when that is false.
Json RunCommand(Driver& driver, std::string_view line);

}  // namespace rumble
