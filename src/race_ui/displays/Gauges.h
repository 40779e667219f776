#pragma once

#include "engine/ui/graphics/Image.h"

// What the race's bars and rings have in common.
namespace rumble {

/// How a health bar shakes when its value changes.
inline const Vec3 kHealthJolt{0, 12, 0};
/// Displays come and go this quickly.
constexpr float kQuickFadeSeconds = 0.15f;

inline float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

/// Runs a bar or ring from one fill to another, in place of what it was doing.
inline Tween RunFill(Image& gauge, float from, float to, float seconds) {
    Tween::KillAll(gauge);
    gauge.setFill(from);
    return Tween::Property(gauge, &Image::fill, &Image::setFill, to, seconds).With(Ease::linear);
}

}  // namespace rumble
