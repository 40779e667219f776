/*
 * Translates sound keys into clips and hands them to Sound2D. One resolver gives the full
 * AudioInfo; the other gives only the clip, and the caller supplies loop, delay and volume. The id
 * of a started effect is kept under its key, and the later stops and queries go through it.
 */
#include "framework/sound/SampleSound2D.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "framework/sound/Sound2D.h"

namespace rumble::SampleSound2D {
namespace {

// Sound2D's ids start at 1, so 0 matches no effect and an unknown key is simply found not playing.
constexpr int kNoEffect = 0;

PerRun<EventKey2AudioInfo> sOnKey2Audio;
PerRun<EventKey2AudioInfoNoParam> sOnKey2AudioNoParam;
/// The id of the last effect that was started for each key.
PerRun<std::map<std::string, int, std::less<>>> sSoundKeys;

// With no resolver the sound is logged and dropped; calling an empty std::function would throw.
bool IsInstalled(const auto& resolver) {
    if (!resolver) Log::Error("必须做一个Key转audio信息的代理！");
    return resolver != nullptr;
}

int EffectOf(std::string_view key) {
    const auto entry = sSoundKeys->find(key);
    return entry == sSoundKeys->end() ? kNoEffect : entry->second;
}

// Starting a key again overwrites its id. The earlier effect plays on, but StopEffect(key) now
// reaches only the later one.
void Play(std::string_view key, const AudioInfo& info) {
    (*sSoundKeys)[std::string(key)] = Sound2D::PlayEffect(info.clipResName, info.isLoop, info.delay, info.volume);
}

}  // namespace

void setOnKey2Audio(EventKey2AudioInfo resolver) { *sOnKey2Audio = std::move(resolver); }
void setOnKey2AudioNoParam(EventKey2AudioInfoNoParam resolver) { *sOnKey2AudioNoParam = std::move(resolver); }

void PlayEffect(std::string_view key) {
    if (IsInstalled(*sOnKey2Audio)) Play(key, (*sOnKey2Audio)(key));
}

void PlayEffect(std::string_view key, bool isLoop, float delay, float volume) {
    if (IsInstalled(*sOnKey2AudioNoParam)) Play(key, {(*sOnKey2AudioNoParam)(key), isLoop, delay, volume});
}

void StopAllEffect() {
    Sound2D::StopAllEffect();
    sSoundKeys->clear();
}

void StopEffect(std::string_view key) {
    Sound2D::StopEffect(EffectOf(key));
    sSoundKeys->erase(std::string(key));
}

bool IsEffectPlaying(std::string_view key) { return Sound2D::IsEffectPlaying(EffectOf(key)); }
float GetEffectTime(std::string_view key) { return Sound2D::GetEffectTime(EffectOf(key)); }
AudioSource* QueryEffect(std::string_view key) { return Sound2D::QueryEffect(EffectOf(key)); }

void PlayBackground(std::string_view key, float fadeInDuration, float lastFadeoutDuration) {
    if (!IsInstalled(*sOnKey2Audio)) return;
    const AudioInfo info = (*sOnKey2Audio)(key);
    // The info's isLoop and delay are not passed on: Sound2D loops music and starts it at once.
    Sound2D::PlayBackground(info.clipResName, info.volume, fadeInDuration, lastFadeoutDuration);
}

void StopBackground() { Sound2D::StopBackground(); }

bool IsSoundEffectMute() { return Sound2D::IsSoundEffectMute(); }
void setIsSoundEffectMute(bool mute) { Sound2D::setIsSoundEffectMute(mute); }
bool IsBackgroundMute() { return Sound2D::IsBackgroundMute(); }
void setIsBackgroundMute(bool mute) { Sound2D::setIsBackgroundMute(mute); }

}  // namespace rumble::SampleSound2D
