#pragma once

#include "engine/tween/Tween.h"

/// The few tweens that pick-ups, signs and rockets share.
namespace rumble::Motions {

/// One whole turn at a steady rate about an axis of the node's own.
inline Tween Turn(Node& node, const Vec3& axis, float seconds) {
    return Tween::RotateLocal(node, axis * 360.0f, seconds).Relative().With(Ease::linear);
}

inline Tween Spin(Node& node, float secondsPerTurn) { return Turn(node, kUp, secondsPerTurn).Looping(Tween::kForever); }

inline Tween Rise(Node& node, float metres, float seconds) {
    return Tween::MoveLocal(node, Tween::Axis::y, metres, seconds).Relative();
}

inline Tween Bob(Node& node, float metres, float secondsEachWay) {
    return Rise(node, metres, secondsEachWay).With(Ease::inOutSine).Looping(Tween::kForever, Tween::Loop::backAndForth);
}

/// Out to one side and back. Under a parent that turns about its way, that is a corkscrew.
inline Tween SwingOut(Node& node, float metres, float secondsEachWay) {
    return Tween::MoveLocal(node, Tween::Axis::x, metres, secondsEachWay)
        .With(Ease::outSine)
        .Looping(2, Tween::Loop::backAndForth);
}

}  // namespace rumble::Motions
