/*
 * Changes single files of a data folder that starts as one link to the shipped data. Only the
 * folders on the way to a changed file become real; their other entries stay links. PutRow builds
 * on this by rewriting a whole table with one row changed.
 */
#include "playtest/StagedAssets.h"

#include "engine/core/Format.h"

#include <fmt/format.h>

namespace rumble {
namespace {

namespace fs = std::filesystem;

/// Turns a link to a folder into a real folder of links, so that it can be written to.
void MakeWritable(const FilePath& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    // The target must be read before the link is removed; it is also absolute, so the new links
    // work from any folder.
    const FilePath original = fs::canonical(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(original))
        fs::create_symlink(entry, folder / entry.path().filename());
}

}  // namespace

void OverlayResource(const FilePath& dataFolder, const std::string& file, std::string_view bytes) {
    FilePath path = dataFolder;
    // For "a.txt" this opens up the data folder, then Game, then Resources; the file's own name is
    // only appended.
    for (const FilePath& name : FilePath("Game/Resources") / file) {
        MakeWritable(path);
        path /= name;
    }
    Files::Replace(path, bytes);
}

StagedAssets::StagedAssets() { fs::create_symlink(Files::ShippedFolder(), mPath); }

void StagedAssets::PutRow(const std::string& table, std::string_view row) {
    constexpr std::string_view kCellEnd = "%^%";
    constexpr std::string_view kRowEnd = "%-%\n";
    const std::vector<std::string_view> cells = Split(row, ",");
    std::string text = fmt::format("{}", fmt::join(cells, kCellEnd));
    // Done after the split, so "7,1 2" becomes the cells "7" and "1,2".
    std::ranges::replace(text, ' ', ',');
    // Read through the staged path, so rows put earlier are kept.
    const std::string old = Files::Read(mPath / "Game/Resources" / (table + ".txt"));
    for (const std::string_view line : Split(old, kRowEnd)) {
        // The first cell is the key: the new row leads, and old rows with the same key drop out.
        if (Split(line, kCellEnd).front() != cells.front()) text.append(kRowEnd).append(line);
    }
    Put(table + ".txt", text);
}

}  // namespace rumble
