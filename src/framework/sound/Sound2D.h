#pragma once

#include "engine/audio/AudioSource.h"

#include <string_view>

namespace rumble {

/// Owns every audio source: the music with its cross-fades, and a pool for effects. It lives on the
/// application's node, so sounds go on across scenes. The game plays through `SampleSound2D`.
class Sound2D final : public Component {
public:
    /// Returns the effect's id, which is never 0 and never used again.
    static int PlayEffect(std::string_view clipResName, bool isLoop, float delay, float volume);
    static int PlayEffect(std::string_view clipResName, float delay = 0);
    static void StopEffect(int id);
    static void StopAllEffect();
    /// Null once the effect has ended.
    static AudioSource* QueryEffect(int id);
    static bool IsEffectPlaying(int id);
    static float GetEffectTime(int id);

    static void PlayBackground(std::string_view clipResName, float volume, float fadeInDuration,
                               float lastFadeoutDuration);
    static void StopBackground();

    static bool IsSoundEffectMute();
    static void setIsSoundEffectMute(bool mute);
    static bool IsBackgroundMute();
    static void setIsBackgroundMute(bool mute);

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace rumble
