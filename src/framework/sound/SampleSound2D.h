#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rumble {

class AudioSource;

/// What a sound key stands for.
struct AudioInfo {
    std::string clipResName;
    bool isLoop = false;
    float delay = 0;
    float volume = 1;
};

/// Plays effects and music by sound key, such as "1012".
namespace SampleSound2D {

using EventKey2AudioInfo = std::function<AudioInfo(std::string_view key)>;
/// Gives the clip's resource path alone.
using EventKey2AudioInfoNoParam = std::function<std::string(std::string_view key)>;

/// Start-up connects both to the sound table. What they throw reaches the caller that played the key.
void setOnKey2Audio(EventKey2AudioInfo resolver);
void setOnKey2AudioNoParam(EventKey2AudioInfoNoParam resolver);

void PlayEffect(std::string_view key);
void PlayEffect(std::string_view key, bool isLoop, float delay, float volume);
void StopAllEffect();

// These mean the last effect that was started for the key.

void StopEffect(std::string_view key);
bool IsEffectPlaying(std::string_view key);
float GetEffectTime(std::string_view key);
/// Null once the effect has ended. The source then serves other effects, so do not keep it.
AudioSource* QueryEffect(std::string_view key);

/// Cross-fades to the key's music, on real time. The music that already plays just goes on.
void PlayBackground(std::string_view key, float fadeInDuration, float lastFadeoutDuration);
void StopBackground();

bool IsSoundEffectMute();
void setIsSoundEffectMute(bool mute);
bool IsBackgroundMute();
void setIsBackgroundMute(bool mute);

}  // namespace SampleSound2D
}  // namespace rumble
