#pragma once

#include "engine/core/files/Files.h"

namespace rumble {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const FilePath& path() const { return mPath; }

private:
    FilePath mPath;
};

}  // namespace rumble
