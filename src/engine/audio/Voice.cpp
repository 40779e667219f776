/*
 * Streams a clip through a small ring of OpenAL buffers. Feed takes back the played buffers,
 * refills a few and starts the source when it is not playing. mIdleBuffers holds those that are
 * not queued, so the voice is finished once all are back and nothing is left to decode.
 */
#include "engine/audio/Voice.h"

namespace rumble {

Voice::Voice(std::shared_ptr<AudioClip> clip, bool loops)
    : mClip(std::move(clip)), mReader(mClip->encoded()), mLoops(loops) {
    alGenSources(1, &mSource);
    alGenBuffers(kBufferCount, mBuffers.data());
    mIdleBuffers.assign(mBuffers.begin(), mBuffers.end());
}

Voice::~Voice() {
    // The source goes first, since OpenAL does not delete a buffer that is still queued on one.
    alDeleteSources(1, &mSource);
    alDeleteBuffers(kBufferCount, mBuffers.data());
}

void Voice::Feed(float gain) {
    alSourcef(mSource, AL_GAIN, gain);
    // Asked first: a source that ran dry after the reclaiming would play its last buffers again.
    const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    ReclaimPlayedBuffers();
    for (int fed = 0; fed < kBuffersPerFeed && !mDecodedAll && !mIdleBuffers.empty(); ++fed) QueueBuffer();
    // Serves the first start as well as a source that ran dry during a stall.
    if (stopped && !finished()) alSourcePlay(mSource);
}

void Voice::ReclaimPlayedBuffers() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        // Adds an empty slot, into which OpenAL writes the name of the buffer it releases.
        alSourceUnqueueBuffers(mSource, 1, &mIdleBuffers.emplace_back());
    }
}

void Voice::QueueBuffer() {
    std::vector<int16_t> samples(kFramesPerBuffer * mReader.channels());
    const size_t count = mReader.Read(samples);
    // A short read means the end. The piece is still queued, and a loop goes on from the start
    // with the next buffer.
    if (count < samples.size()) {
        if (mLoops) mReader.Rewind();
        mDecodedAll = !mLoops;
    }
    // A clip that fills its last buffer exactly shows its end only here, with nothing read; the
    // buffer stays idle.
    if (count == 0) return;
    alBufferData(mIdleBuffers.back(), mReader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<int>(count * sizeof(int16_t)), mReader.sampleRate());
    alSourceQueueBuffers(mSource, 1, &mIdleBuffers.back());
    mIdleBuffers.pop_back();
}

int Voice::Query(ALenum property) const {
    int value = 0;
    alGetSourcei(mSource, property, &value);
    return value;
}

}  // namespace rumble
