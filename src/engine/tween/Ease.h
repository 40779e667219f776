#pragma once

namespace rumble {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inSine,
    outSine,
    inOutSine,
    inBack,
    outBack,
    outBounce,
    outElastic
};

/// Shapes a progress from 0 to 1. The ends stay 0 and 1; between them it may overshoot.
float Eased(Ease ease, float progress);

}  // namespace rumble
