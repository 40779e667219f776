/*
 * Samples curves into one flat array, a row of channel values for each evenly spaced moment, so
 * that playback finds its two rows by arithmetic and blends them.
 */
#include "engine/anim/Clip.h"

#include "engine/core/Error.h"

namespace rumble {

Clip::Clip(std::vector<Curve> curves, float seconds, float framesPerSecond)
    : mSeconds(seconds), mSteps(std::max(1, static_cast<int>(std::lround(seconds * framesPerSecond)))) {
    if (seconds <= 0 || curves.empty()) throw Error("a clip needs a length and something to move");
    std::ranges::sort(curves, {}, &Curve::channel);
    for (const Curve& curve : curves) mChannels.push_back(curve.channel);
    for (int frame = 0; frame <= mSteps; ++frame) {
        for (const Curve& curve : curves) {
            const Vec4 value = curve.valueAt(seconds * frame / mSteps);
            // The same channel, one row back.
            const Vec4 previous = frame > 0 ? mFrames[mFrames.size() - curves.size()] : value;
            mFrames.push_back(Nearest(value, previous, curve.channel.property));
        }
    }
}

Clip::Between Clip::FramesAt(float seconds) const {
    const float frame = Clamp01(seconds / mSeconds) * mSteps;
    // At the very end frame equals mSteps; the cap keeps the later row inside the array, with a
    // share of 1.
    const int step = std::min(static_cast<int>(frame), mSteps - 1);
    const Vec4* earlier = &mFrames[step * mChannels.size()];
    return {earlier, earlier + mChannels.size(), frame - step};
}

Vec4 Clip::ValueAt(size_t channel, float seconds) const { return FramesAt(seconds)[channel]; }

void Clip::AddTo(Pose& sum, float seconds, float weight) const {
    const Between frames = FramesAt(seconds);
    for (size_t channel = 0; channel < sum.size(); ++channel) {
        // Rotations are matched to the running sum, or opposite signs would cancel out.
        sum[channel] += Nearest(frames[channel], sum[channel], mChannels[channel].property) * weight;
    }
}

}  // namespace rumble
