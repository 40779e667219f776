#pragma once

#include <string_view>

namespace rumble {

class Mangler;

/// Feeds the game one kind of outside input. It may throw and log errors; it must not crash or hang.
using FuzzTarget = void (*)(Mangler&);

/// Throws for an unknown name.
FuzzTarget FindFuzzTarget(std::string_view name);

}  // namespace rumble
