/*
 * Keeps the encoded bytes, and opens a passing VorbisReader on them once to check the format and
 * learn the length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"

namespace rumble {

std::shared_ptr<AudioClip> AudioClip::Load(const FilePath& file) {
    return std::make_shared<AudioClip>(Files::Read(file));
}

AudioClip::AudioClip(std::string encoded) : mEncoded(std::move(encoded)), mSeconds(VorbisReader(mEncoded).seconds()) {}

}  // namespace rumble
