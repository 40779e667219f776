#pragma once

#include "engine/core/files/Files.h"

namespace rumble {

/// What a promotion card shows and leads to.
struct MoreGameMaterial {
    /// Reads the service's "material". Throws on a wrong shape, which includes a hash that is no plain file name.
    static MoreGameMaterial Serialize(const Json& jd);

    int64_t adId = 0;
    std::string videoUrl;
    std::string videoHash;
    FilePath videoFilePath;
    std::string url;
    std::string title;
    std::string description;
};

}  // namespace rumble
