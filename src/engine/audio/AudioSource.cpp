/*
 * Keeps a playing as a start time on the real clock, and has a Voice make it heard. Play only
 * notes the start; OnLateFrame creates the voice when that time has come and feeds it from then
 * on.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/core/math/Math.h"
#include "engine/core/time/Clock.h"

namespace rumble {

// Defined here because the unique_ptr needs the complete Voice, which the header only declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Must come before the swap: a playback reads its length from mClip, which may become null.
    Stop();
    mClip = std::move(clip);
}

void AudioSource::setVolume(float volume) { mVolume = Clamp01(volume); }

void AudioSource::Play(float delaySeconds) {
    Stop();
    if (mClip) mPlayback = {Clock::realTime() + std::max(0.0f, delaySeconds), mLoop};
}

void AudioSource::Stop() {
    mPlayback.reset();
    mVoice.reset();
}

bool AudioSource::playing() const {
    return mPlayback && (mPlayback->loops || Clock::realTime() < mPlayback->startTime + mClip->seconds());
}

float AudioSource::time() const {
    if (!playing()) return 0;
    // Gives 0 during the delay, and wraps in a loop: 2.5 seconds into a clip of 1 is 0.5.
    return static_cast<float>(std::fmod(std::max(0.0, Clock::realTime() - mPlayback->startTime), mClip->seconds()));
}

void AudioSource::OnLateFrame() {
    // The begun flag keeps a playing to one voice, even after that voice has ended or the mixer
    // did not open.
    if (playing() && !mPlayback->begun && Clock::realTime() + Clock::kTolerance >= mPlayback->startTime) {
        mPlayback->begun = true;
        if (Mixer::Open()) mVoice = std::make_unique<Voice>(mClip, mPlayback->loops);
    }
    // The device lags behind the clock, so the voice is left to end by itself.
    if (!mVoice) return;
    mVoice->Feed(mMute ? 0 : mVolume);
    if (mVoice->finished()) mVoice.reset();
}

}  // namespace rumble
