/*
 * Reads a remote number and replaces one outside its inclusive range with the fallback, not the
 * nearest bound: a challenge cost of -1 becomes 3.
 */
#include "data/game/RemoteNumbers.h"

#include "framework/platform/VeskApplication.h"

namespace rumble {

int RemoteNumber::Read(std::string_view prefix) const {
    const int value = VeskApplication::Instance().GetRemoteInt(fmt::format("{}{}", prefix, name), fallback);
    return value >= least && value <= most ? value : fallback;
}

}  // namespace rumble
