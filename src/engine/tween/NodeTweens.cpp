/*
 * Builds the tweens that move, scale, turn and shake nodes. Plain changes pass a getter, a setter
 * and a goal to a general tween. Punches and shakes first compute a list of offsets that swing and
 * fade, which Wobble then plays around the node's rest value. That value is read when the tween
 * first moves, not when it is made.
 */
#include "engine/core/math/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTrack.h"

namespace rumble {
namespace {

// Vibrato counts swings per second: 10 over 0.5 seconds gives 5. The minimum of 2 leaves room for
// one real swing between the two rests.
int SwingCount(int vibrato, float seconds) { return std::max(2, static_cast<int>(vibrato * seconds)); }

/// Offsets from rest: none, then `swing(index)` ever weaker, then none again.
template <class SwingAt>
std::vector<Vec3> FadingSwings(int count, SwingAt swing) {
    std::vector<Vec3> offsets{kZero};
    // A count of 5 gives six offsets: zero, four swings at 1, 0.8, 0.6 and 0.4 of their strength,
    // and zero.
    for (int index = 0; index < count - 1; ++index)
        offsets.push_back(swing(index) * (1 - static_cast<float>(index) / count));
    offsets.push_back(kZero);
    return offsets;
}

std::vector<Vec3> Punch(const Vec3& offset, float seconds, Tween::Swing swing) {
    return FadingSwings(SwingCount(swing.vibrato, seconds),
                        [&](int index) { return index % 2 ? -offset * swing.elasticity : offset; });
}

}  // namespace

Tween Tween::Move(Node& node, const Vec3& to, float seconds) {
    return Property(node, &Node::position, &Node::setPosition, to, seconds);
}

Tween Tween::MoveLocal(Node& node, const Vec3& to, float seconds) {
    return Property(node, &Node::localPosition, &Node::setLocalPosition, to, seconds);
}

Tween Tween::MoveLocal(Node& node, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto get = [&node, index] { return node.localPosition()[index]; };
    const auto set = [&node, index](float value) {
        // Read again at each step, so that another tween can move the other axes meanwhile.
        Vec3 position = node.localPosition();
        position[index] = value;
        node.setLocalPosition(position);
    };
    return Value(&node, get, set, to, seconds);
}

Tween Tween::Scale(Node& node, const Vec3& to, float seconds) {
    return Property(node, &Node::localScale, &Node::setLocalScale, to, seconds);
}

Tween Tween::Rotate(Node& node, const Vec3& degrees, float seconds) {
    return Turn(node, &Node::euler, &Node::setEuler, degrees, seconds);
}

Tween Tween::RotateLocal(Node& node, const Vec3& degrees, float seconds) {
    return Turn(node, &Node::localEuler, &Node::setLocalEuler, degrees, seconds);
}

Tween Tween::Turn(Node& node, Get get, Set set, const Vec3& degrees, float seconds) {
    return Custom(&node, seconds, [&node, get, set, degrees](bool relative) -> Mover {
        const Vec3 from = (node.*get)();
        const Vec3 apart = degrees - from;
        // A relative turn is taken as it stands, so 360 degrees make a full spin. An absolute one
        // has each axis's difference passed through SignedAngle first.
        const Vec3 way = relative ? degrees : Vec3(SignedAngle(apart.x), SignedAngle(apart.y), SignedAngle(apart.z));
        return [&node, set, from, way](float progress) { (node.*set)(from + way * progress); };
    });
}

Tween Tween::PunchPosition(Node& node, const Vec3& offset, float seconds, Swing swing) {
    return Wobble(node, &Node::localPosition, &Node::setLocalPosition, Punch(offset, seconds, swing), seconds);
}

Tween Tween::PunchRotation(Node& node, const Vec3& degrees, float seconds, Swing swing) {
    return Wobble(node, &Node::localEuler, &Node::setLocalEuler, Punch(degrees, seconds, swing), seconds);
}

Tween Tween::PunchScale(Node& node, const Vec3& offset, float seconds, Swing swing) {
    return Wobble(node, &Node::localScale, &Node::setLocalScale, Punch(offset, seconds, swing), seconds);
}

Tween Tween::Shake(Node& node, float strength, float seconds, int vibrato, float randomDegrees) {
    float heading = Random::Float(0, 360);
    const auto jolt = [&](int) {
        // Each jolt points roughly opposite to the last: with no randomness, a heading of 30 is
        // followed by 210, then 390. All jolts are drawn when the tween is made, so its loops
        // repeat the same shake.
        heading += 180 + Random::Float(-randomDegrees, randomDegrees);
        return FromEuler({0, Random::Float(-randomDegrees, randomDegrees), heading}) * kRight * strength;
    };
    return Wobble(node, &Node::localPosition, &Node::setLocalPosition, FadingSwings(SwingCount(vibrato, seconds), jolt),
                  seconds);
}

Tween Tween::Wobble(Node& node, Get get, Set set, std::vector<Vec3> offsets, float seconds) {
    // Made without a plan, because the plan needs the address of the track that this call creates.
    Tween tween = Custom(&node, seconds, nullptr);
    TweenTrack& track = *tween.mTrack;
    // Show then passes on the plain share, and the ease shapes each swing by itself instead of the
    // whole tween.
    track.easesItself = true;
    track.plan = [&node, &track, get, set, offsets = std::move(offsets)](bool) -> Mover {
        // The mover refers to the offsets inside the plan, so the plan must stay in the track,
        // unreplaced, for as long as the mover is used.
        return [&node, &track, &offsets, set, rest = (node.*get)()](float progress) {
            const float along = progress * static_cast<float>(offsets.size() - 1);
            // With six offsets, progress 0.5 gives 2.5: halfway from offset 2 to offset 3. At
            // progress 1 the limit picks the last pair, whose end is the rest value.
            const size_t swing = std::min(static_cast<size_t>(along), offsets.size() - 2);
            (node.*set)(rest + glm::mix(offsets[swing], offsets[swing + 1],
                                        Eased(track.ease, along - static_cast<float>(swing))));
        };
    };
    return tween;
}

}  // namespace rumble
