#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

namespace rumble::Countdown {

/// Calls a method at once and then every second of game time, in place of its earlier ticks.
template <class Method>
void Restart(Component& owner, Method tick) {
    owner.CancelCall(tick);
    owner.CallEvery(1, 0, tick);
}

/// "01:02:05". The hours take as many digits as they need.
inline std::string ToText(int seconds) {
    constexpr int kSixty = 60;
    const int minutes = seconds / kSixty;
    return Format("{0:00}:{1:00}:{2:00}", minutes / kSixty, minutes % kSixty, seconds % kSixty);
}

}  // namespace rumble::Countdown
