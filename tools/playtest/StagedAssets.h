#pragma once

#include "engine/core/Json.h"
#include "engine/core/TemporaryFolder.h"

namespace rumble {

/// Adds or replaces a resource in a data folder that is a link to the shipped one, which stays untouched.
void OverlayResource(const FilePath& dataFolder, const std::string& file, std::string_view bytes);

/// An entry of a level's map elements, by its path below "Entities/MapElement".
Json MapElementAt(std::string_view path, double x, double z);

/// The shipped data with some changes, for a race that no shipped level offers.
class StagedAssets {
public:
    StagedAssets();

    const FilePath& path() const { return mPath; }

    void Put(const std::string& file, std::string_view bytes) { OverlayResource(mPath, file, bytes); }
    /// Adds a row in place of any with its key. Commas part its cells, and spaces the items of a list.
    void PutRow(const std::string& table, std::string_view row);
    /// Adds a level that has the first level's road, with only these elements on it.
    void PutLevel(std::string_view path, const std::vector<Json>& elements);

private:
    TemporaryFolder mFolder;
    FilePath mPath = mFolder.path() / "assets";
};

}  // namespace rumble
