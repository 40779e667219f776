#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "engine/tween/Ease.h"

#include <string>
#include <string_view>
#include <vector>

namespace rumble {

class Node;
struct TweenTrack;

/// What has an opacity that `Tween::Fade` and a template's `AutoTween` can change.
class Fadeable {
public:
    virtual float opacity() const = 0;
    virtual void setOpacity(float opacity) = 0;

protected:
    ~Fadeable() = default;
};

/// A change of a value over time, which ends with its target. It first advances in the frame
/// after its creation and takes its start value when its delay ends. Unless told otherwise it
/// eases out-quad, on game time:
///
///     Tween::Scale(node, kOne, 0.3f).With(Ease::outBack).OnRealTime().Then([this] { Close(); });
///
/// This is only a handle, which may be dropped, or kept after the tween has ended.
class Tween {
public:
    enum class Axis { x, y, z };
    enum class Loop { restart, backAndForth, incremental };
    static constexpr int kForever = -1;

    /// Moves the value to a share of its way, which easings and incremental loops take beyond 1.
    using Mover = std::function<void(float progress)>;
    /// Reads the start value and plans the way from there.
    using Planner = std::function<Mover(bool relative)>;

    Tween() = default;

    static Tween Move(Node& node, const Vec3& to, float seconds);
    static Tween MoveLocal(Node& node, const Vec3& to, float seconds);
    static Tween MoveLocal(Node& node, Axis axis, float to, float seconds);
    /// Each Euler angle takes the shortest way, or, in a relative tween, the whole way.
    static Tween Rotate(Node& node, const Vec3& degrees, float seconds);
    static Tween RotateLocal(Node& node, const Vec3& degrees, float seconds);
    static Tween Scale(Node& node, const Vec3& to, float seconds);

    /// How a punch swings: `vibrato` times a second, passing its rest by `elasticity` of each swing.
    struct Swing {
        int vibrato = 10;
        float elasticity = 1;
    };
    static Tween PunchPosition(Node& node, const Vec3& offset, float seconds, Swing swing = {10, 1});
    static Tween PunchRotation(Node& node, const Vec3& degrees, float seconds, Swing swing = {10, 1});
    static Tween PunchScale(Node& node, const Vec3& offset, float seconds, Swing swing = {10, 1});
    /// Jolts to and fro, each jolt up to `randomDegrees` off the way straight back, fading out.
    static Tween Shake(Node& node, float strength, float seconds, int vibrato, float randomDegrees);

    template <std::derived_from<Fadeable> T>
    static Tween Fade(T& target, float to, float seconds) {
        return Property(target, &T::opacity, &T::setOpacity, to, seconds);
    }

    /// Any float, vector or colour: `Tween::Property(image, &Image::fill, &Image::setFill, 1.0f, 2)`.
    template <class T, class Getter, class Setter, class V>
    static Tween Property(T& target, Getter get, Setter set, V to, float seconds) {
        return Value(
            &target, [&target, get] { return (target.*get)(); },
            [&target, set](const V& value) { (target.*set)(value); }, to, seconds);
    }

    /// The same through two functions. Without a target the tween lasts as long as the run.
    template <class Getter, class Setter, class V>
    static Tween Value(Object* target, Getter get, Setter set, V to, float seconds) {
        static_assert(!std::is_integral_v<V>, "tween a float");
        return Custom(target, seconds, [=](bool relative) -> Mover {
            const V from = get();
            const V end = relative ? from + to : to;
            return [=](float progress) { set(progress == 1 ? end : from + (end - from) * progress); };
        });
    }

    static Tween Custom(Object* target, float seconds, Planner plan);

    Tween With(Ease ease) const;
    Tween OnRealTime() const;
    Tween After(float delaySeconds) const;
    /// Takes the end value as an offset from the start value.
    Tween Relative() const;
    Tween Looping(int count, Loop loop = Loop::restart) const;
    Tween Named(std::string id) const;
    /// Runs when the last loop has ended, but not when the tween is killed.
    Tween Then(Callback completed) const;

    bool running() const;
    void Kill() const;

    /// Stops a target's tweens where they are. A node and each of its components are targets of their own.
    static void KillAll(const Object& target);
    static void KillNamed(std::string_view id);
    /// Takes a target's tweens to their ends, completions included. Endless ones are killed.
    static void CompleteAll(const Object& target);

    // For the host.
    static void AdvanceAll();

private:
    using Get = Vec3 (Node::*)() const;
    using Set = void (Node::*)(const Vec3&);

    static Tween Turn(Node& node, Get get, Set set, const Vec3& degrees, float seconds);
    static Tween Wobble(Node& node, Get get, Set set, std::vector<Vec3> offsets, float seconds);

    Ref<TweenTrack> mTrack;
};

}  // namespace rumble
