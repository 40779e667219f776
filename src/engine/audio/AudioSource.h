#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace rumble {

class AudioClip;
class Voice;

/// Plays one clip at a time, the same in both ears. Whether it plays, and where it is, follow the
/// run's real clock and never the sound device, so a silent run behaves as an audible one does.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return mClip; }
    /// Stops what is playing.
    void setClip(std::shared_ptr<AudioClip> clip);

    bool loop() const { return mLoop; }
    /// Holds from the next `Play`.
    void setLoop(bool loop) { mLoop = loop; }
    bool mute() const { return mMute; }
    void setMute(bool mute) { mMute = mute; }
    float volume() const { return mVolume; }
    void setVolume(float volume);

    /// Starts from the beginning. Without a clip nothing plays.
    void Play(float delaySeconds = 0);
    void Stop();
    /// True also while the delay lasts.
    bool playing() const;
    /// The position in the clip, in seconds.
    float time() const;

    void OnLateFrame() override;
    void OnDeactivate() override { Stop(); }

private:
    struct Playback {
        double startTime;
        bool loops;
        bool begun = false;
    };

    std::shared_ptr<AudioClip> mClip;
    std::optional<Playback> mPlayback;
    std::unique_ptr<Voice> mVoice;
    float mVolume = 1;
    bool mLoop = false;
    bool mMute = false;
};

}  // namespace rumble
