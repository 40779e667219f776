#include "support/AssetOverlay.h"

namespace rumble {
namespace {

namespace fs = std::filesystem;

/// Turns a link to a folder into a real folder of links, so that it can be written to.
void MakeWritable(const FilePath& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    const FilePath original = fs::canonical(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(original))
        fs::create_symlink(entry, folder / entry.path().filename());
}

}  // namespace

void OverlayResource(const FilePath& dataFolder, const std::string& file, std::string_view bytes) {
    FilePath path = dataFolder;
    for (const FilePath& name : FilePath("Game/Resources") / file) {
        MakeWritable(path);
        path /= name;
    }
    Files::Replace(path, bytes);
}

}  // namespace rumble
