#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// What a sound key plays.
struct SoundTemplate : Table<SoundTemplate> {
    std::string key;
    std::string ClipPath;
    float Delay;
    float volume;
    bool IsLoop;
};

}  // namespace rumble
