#pragma once

#include "engine/anim/Clip.h"
#include "engine/core/files/Files.h"

#include <map>
#include <memory>

namespace rumble {

class Fields;

/// Named clips that all move the same channels. They come from a model, or are written by hand:
///
///     "tap": { "seconds": 1, "tracks": { "hand": { "scale": [[0, 1], [0.3, 0.8, "inQuad"], [1, 1]] } } }
///
/// A track is "position", "rotation" (Euler degrees), "scale" or "opacity". A key is a time, a value,
/// and the easing that leads up to it if that is not linear.
class ClipSet {
public:
    static constexpr std::string_view kExtension = ".glb";
    static std::shared_ptr<ClipSet> Load(const FilePath& file);

    /// Takes the hand-written clips of the field "clips", and returns whether there was one.
    bool ReadClips(Fields& fields);

    const Clip& Named(std::string_view name) const;
    const std::vector<Channel>& channels() const;

private:
    void Add(const std::string& name, Clip clip);

    std::map<std::string, Clip, std::less<>> mClips;
};

}  // namespace rumble
