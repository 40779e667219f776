/*
 * Maps a tween's linear progress to a shaped one, using GLM's easing functions. At 0.5, for
 * example, inQuad gives 0.25 and outQuad 0.75.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace rumble {

float Eased(Ease ease, float progress) {
    // Makes both ends exact and keeps values outside 0 to 1 away from GLM's functions, which
    // expect that range.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::linear: break;
        case Ease::inQuad: return glm::quadraticEaseIn(progress);
        case Ease::outQuad: return glm::quadraticEaseOut(progress);
        case Ease::inOutQuad: return glm::quadraticEaseInOut(progress);
        case Ease::inSine: return glm::sineEaseIn(progress);
        case Ease::outSine: return glm::sineEaseOut(progress);
        case Ease::inOutSine: return glm::sineEaseInOut(progress);
        case Ease::inBack: return glm::backEaseIn(progress);
        case Ease::outBack: return glm::backEaseOut(progress);
        case Ease::outBounce: return glm::bounceEaseOut(progress);
        case Ease::outElastic: return glm::elasticEaseOut(progress);
    }
    // Linear ends up here, as would a kind without a case above.
    return progress;
}

}  // namespace rumble
