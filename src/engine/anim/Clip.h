#pragma once

#include "engine/core/math/Math.h"

#include <functional>
#include <string>
#include <vector>

namespace rumble {

/// One thing that clips move: a property of a node, which is known by its name.
struct Channel {
    enum class Property { position, rotation, scale, opacity };

    std::string node;
    Property property = Property::position;

    auto operator<=>(const Channel&) const = default;
};

/// A value for each channel, so that one loop can blend them all.
using Pose = std::vector<Vec4>;

inline Vec4 Packed(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat Unpacked(const Vec4& rotation) { return {rotation.w, rotation.x, rotation.y, rotation.z}; }

/// A rotation and its negative are the same, and only the one that is nearer to `other` blends well with it.
inline Vec4 Nearest(const Vec4& value, const Vec4& other, Channel::Property property) {
    return property == Channel::Property::rotation && glm::dot(value, other) < 0 ? -value : value;
}

/// A motion, kept as evenly spaced poses so that playing it needs no search for keys.
class Clip {
public:
    struct Curve {
        Channel channel;
        std::function<Vec4(float seconds)> valueAt;
    };

    Clip(std::vector<Curve> curves, float seconds, float framesPerSecond);

    /// In sorted order.
    const std::vector<Channel>& channels() const { return mChannels; }
    float seconds() const { return mSeconds; }

    /// Past its end a clip holds its last pose.
    Vec4 ValueAt(size_t channel, float seconds) const;
    /// Adds the pose at that time to a weighted sum, whose rotations are left to be normalised.
    void AddTo(Pose& sum, float seconds, float weight) const;

private:
    /// The frames on either side of a moment, and how near it is to the later one.
    struct Between {
        const Vec4* earlier;
        const Vec4* later;
        float share;

        Vec4 operator[](size_t channel) const { return earlier[channel] + (later[channel] - earlier[channel]) * share; }
    };

    Between FramesAt(float seconds) const;

    std::vector<Channel> mChannels;
    std::vector<Vec4> mFrames;
    float mSeconds;
    int mSteps;
};

}  // namespace rumble
