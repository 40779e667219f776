#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"

namespace rumble::Countdown {

/// Calls a method at once and then every real second, in place of its earlier ticks: what it counts down to comes
/// by the clock on the wall, also while a paused or wrecked race stops game time.
template <class Method>
void Restart(Component& owner, Method tick) {
    owner.CancelCall(tick);
    owner.CallEveryInRealTime(1, 0, tick);
}

/// "01:02:05". The hours take as many digits as they need.
inline std::string ToText(int seconds) {
    constexpr int kSixty = 60;
    const int minutes = seconds / kSixty;
    return Format("{0:00}:{1:00}:{2:00}", minutes / kSixty, minutes % kSixty, seconds % kSixty);
}

}  // namespace rumble::Countdown
