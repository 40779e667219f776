#pragma once

#include "engine/tween/Tween.h"

namespace rumble {

/// The state behind a `Tween` handle. It expires when the tween ends.
struct TweenTrack final : Object {
    using Object::Expire;

    Ref<Object> target;
    std::string id;
    Tween::Planner plan;
    Tween::Mover move;
    Callback completed;
    int64_t bornInFrame = 0;
    double elapsed = 0;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::restart;
    Ease ease = Ease::outQuad;
    bool realTime = false;
    bool relative = false;
    /// Punches and shakes ease each of their swings rather than their whole course.
    bool easesItself = false;
};

}  // namespace rumble
