/*
 * Plays effects from a pool of reusable sources, and music from a source made for each new track.
 * The sources sit on the instance's node, so OnCreate must run before anything plays. A started
 * effect gets an id in a map, from which ended ones are removed every frame and before a source is
 * picked. The mute flags are kept in Store, read when a sound starts and applied at once when they
 * change.
 */
#include "framework/sound/Sound2D.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/files/Resources.h"
#include "engine/io/Store.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace rumble {
namespace {

constexpr std::string_view kEffectMuteKey = "IsSoundEffectMute";
constexpr std::string_view kBackgroundMuteKey = "IsBackgroundMute";

struct Sources {
    Ref<Sound2D> instance;
    Ref<AudioSource> background;
    std::string lastClipResName;
    /// Effects that have started and not ended, by id.
    std::map<int, Ref<AudioSource>> effects;
    // Sources stay here after their effect has ended, ready for the next one.
    std::vector<Ref<AudioSource>> pool;
    // Raised before use, so the first effect gets 1.
    int automaticId = 0;
};

PerRun<Sources> sSources;

AudioSource& AddSource() {
    if (!sSources->instance) throw Error("no sound can play before the application has started");
    return sSources->instance->node().Add<AudioSource>();
}

void ForgetEndedEffects() {
    std::erase_if(sSources->effects, [](const auto& entry) { return !entry.second || !entry.second->playing(); });
}

AudioSource& IdleEffectSource() {
    // An effect that ended in this very frame must let go of its source, or its id would stop the next one.
    ForgetEndedEffects();
    for (const Ref<AudioSource>& source : sSources->pool) {
        if (source && !source->playing()) return *source;
    }
    // With every source busy the pool grows, so a new effect does not cut off a running one.
    return *sSources->pool.emplace_back(AddSource());
}

void Prepare(AudioSource& source, std::string_view clipResName, bool loop, bool mute, float volume) {
    // Whoever faded this source's last effect must not fade the next.
    Tween::KillAll(source);
    source.setClip(Resources::Find<AudioClip>(clipResName));
    source.setLoop(loop);
    source.setMute(mute);
    source.setVolume(volume);
}

Tween Fade(AudioSource& source, float volume, float seconds) {
    // Two fades on one source would both set its volume. Music replaced halfway through its
    // fade-in must stop rising before it can fade out.
    Tween::KillAll(source);
    return Tween::Property(source, &AudioSource::volume, &AudioSource::setVolume, volume, seconds).OnRealTime();
}

}  // namespace

void Sound2D::OnCreate() { sSources->instance = this; }
void Sound2D::OnFrame() { ForgetEndedEffects(); }

int Sound2D::PlayEffect(std::string_view clipResName, bool isLoop, float delay, float volume) {
    AudioSource& source = IdleEffectSource();
    Prepare(source, clipResName, isLoop, IsSoundEffectMute(), volume);
    source.Play(delay);
    const int id = ++sSources->automaticId;
    sSources->effects[id] = source;
    return id;
}

int Sound2D::PlayEffect(std::string_view clipResName, float delay) { return PlayEffect(clipResName, false, delay, 1); }

void Sound2D::StopEffect(int id) {
    // Stop comes before the erase, because the id is what leads to the source. An unknown id does
    // nothing.
    if (AudioSource* source = QueryEffect(id)) source->Stop();
    sSources->effects.erase(id);
}

// StopEffect erases the entry it is given, so the loop takes the first one afresh each time; an
// iterator kept across the call would be invalid.
void Sound2D::StopAllEffect() {
    while (!sSources->effects.empty()) StopEffect(sSources->effects.begin()->first);
}

AudioSource* Sound2D::QueryEffect(int id) {
    const auto entry = sSources->effects.find(id);
    return entry == sSources->effects.end() ? nullptr : entry->second.get();
}

bool Sound2D::IsEffectPlaying(int id) {
    const AudioSource* source = QueryEffect(id);
    // An entry can outlast its sound until the next clean-up, so finding the id is not enough.
    return source && source->playing();
}

float Sound2D::GetEffectTime(int id) {
    const AudioSource* source = QueryEffect(id);
    return source ? source->time() : 0;
}

void Sound2D::PlayBackground(std::string_view clipResName, float volume, float fadeInDuration,
                             float lastFadeoutDuration) {
    if (AudioSource* old = sSources->background.get()) {
        // The same clip goes on unchanged, and the new volume and fade times are ignored. After
        // StopBackground it is no longer playing, so the same name starts it again.
        if (old->playing() && sSources->lastClipResName == clipResName) return;
        // The background reference moves on to the new source below, so the old one is destroyed
        // at the end of its own fade.
        Fade(*old, 0, lastFadeoutDuration).Then([old] { old->Destroy(); });
    }
    AudioSource& source = AddSource();
    sSources->background = source;
    sSources->lastClipResName = clipResName;
    // Starts silent, for the fade to raise it. Prepare must come before Fade, as it kills the
    // source's tweens.
    Prepare(source, clipResName, true, IsBackgroundMute(), 0);
    Fade(source, volume, fadeInDuration);
    source.Play();
}

void Sound2D::StopBackground() {
    if (sSources->background) sSources->background->Stop();
}

bool Sound2D::IsSoundEffectMute() { return Store::GetInt(kEffectMuteKey) == 1; }

void Sound2D::setIsSoundEffectMute(bool mute) {
    Store::SetInt(kEffectMuteKey, mute);
    // Reaches the effects already started; later ones read the stored flag in PlayEffect. Muted
    // effects keep running, so they can be heard again when the flag is cleared.
    for (const Ref<AudioSource>& source : sSources->pool) {
        if (source) source->setMute(mute);
    }
}

bool Sound2D::IsBackgroundMute() { return Store::GetInt(kBackgroundMuteKey) == 1; }

void Sound2D::setIsBackgroundMute(bool mute) {
    Store::SetInt(kBackgroundMuteKey, mute);
    if (sSources->background) sSources->background->setMute(mute);
}

}  // namespace rumble
