#pragma once

#include "engine/core/files/TemporaryFolder.h"

namespace rumble {

/// Adds or replaces a resource in a data folder that is a link to the shipped one, which stays untouched.
void OverlayResource(const FilePath& dataFolder, const std::string& file, std::string_view bytes);

/// The shipped data with some changes, for a race that no shipped level offers.
class StagedAssets {
public:
    StagedAssets();

    const FilePath& path() const { return mPath; }

    void Put(const std::string& file, std::string_view bytes) { OverlayResource(mPath, file, bytes); }
    /// Adds a row in place of any with its key. Commas part its cells, and spaces the items of a list.
    void PutRow(const std::string& table, std::string_view row);

private:
    TemporaryFolder mFolder;
    FilePath mPath = mFolder.path() / "assets";
};

}  // namespace rumble
