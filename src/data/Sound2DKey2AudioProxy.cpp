/*
 * Answers the sound player's key look-ups from SoundTemplate rows, once Install has registered
 * both functions.
 */
#include "data/Sound2DKey2AudioProxy.h"

#include "data/tables/SoundTemplate.h"

namespace rumble::Sound2DKey2AudioProxy {

void Install() {
    SampleSound2D::setOnKey2Audio(OnKey2Audio);
    SampleSound2D::setOnKey2AudioNoParam(OnKey2AudioNoParam);
}

AudioInfo OnKey2Audio(std::string_view key) {
    const Row<SoundTemplate> sound = SoundTemplate::Require(key);
    return {.clipResName = sound->ClipPath, .isLoop = sound->IsLoop, .delay = sound->Delay, .volume = sound->volume};
}

// For callers that need the clip alone; delay, volume and looping are left out.
std::string OnKey2AudioNoParam(std::string_view key) { return SoundTemplate::Require(key)->ClipPath; }

}  // namespace rumble::Sound2DKey2AudioProxy
