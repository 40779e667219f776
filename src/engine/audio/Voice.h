#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"

#include <AL/al.h>

#include <array>
#include <vector>

namespace rumble {

/// One playing of a clip on the open mixer, decoded a little ahead of what is heard.
class Voice {
public:
    Voice(std::shared_ptr<AudioClip> clip, bool loops);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Keeps the sound going; due every frame.
    void Feed(float gain);
    bool finished() const { return mDecodedAll && mIdleBuffers.size() == mBuffers.size(); }

private:
    /// Together the buffers bridge a stall of about two seconds.
    static constexpr int kBufferCount = 12;
    static constexpr int kFramesPerBuffer = 8192;
    /// Spreads the first decoding over several frames.
    static constexpr int kBuffersPerFeed = 2;

    void ReclaimPlayedBuffers();
    void QueueBuffer();
    int Query(ALenum property) const;

    std::shared_ptr<AudioClip> mClip;
    VorbisReader mReader;
    ALuint mSource = 0;
    std::array<ALuint, kBufferCount> mBuffers{};
    std::vector<ALuint> mIdleBuffers;
    bool mLoops;
    bool mDecodedAll = false;
};

}  // namespace rumble
