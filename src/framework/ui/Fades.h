#pragma once

#include "engine/tween/Tween.h"

namespace rumble {

/// The interface's usual fade: on real time, and in place of whatever the target was doing.
template <class T>
Tween FadeInstead(T& target, float opacity, float seconds, Ease ease = Ease::linear) {
    Tween::KillAll(target);
    return Tween::Fade(target, opacity, seconds).With(ease).OnRealTime();
}

/// How everything that can be pressed answers a finger.
template <class T>
void FadeForPress(T& target, bool pressed) {
    constexpr float kPressedOpacity = 0.3f;
    constexpr float kSeconds = 0.1f;
    FadeInstead(target, pressed ? kPressedOpacity : 1, kSeconds);
}

}  // namespace rumble
