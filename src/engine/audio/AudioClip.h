#pragma once

#include "engine/core/files/Files.h"

#include <memory>
#include <string>

namespace rumble {

/// A sound, kept as it is stored: it is only decoded while it is heard.
class AudioClip {
public:
    static constexpr std::string_view kExtension = ".ogg";
    static std::shared_ptr<AudioClip> Load(const FilePath& file);

    /// Throws unless the bytes are Ogg Vorbis, in mono or stereo.
    explicit AudioClip(std::string encoded);

    std::string_view encoded() const { return mEncoded; }
    double seconds() const { return mSeconds; }

private:
    std::string mEncoded;
    double mSeconds;
};

}  // namespace rumble
