#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace rumble {

using FilePath = std::filesystem::path;

/// Whole files. A failure throws an error that names the file.
namespace Files {

std::string Read(const FilePath& file);
/// Comments are allowed.
Json ReadJson(const FilePath& file);
/// Writes beside the file and renames, so that a failure leaves the old one whole.
void Replace(const FilePath& file, std::string_view bytes);

/// `relative` within `folder`. A path that is absolute or leads out of the folder throws: it came from data.
FilePath Below(const FilePath& folder, std::string_view relative);

/// The data that came with the running program.
FilePath ShippedFolder();

/// The folder that this run takes its data from.
const FilePath& dataFolder();
/// The player's own folder, which is kept between runs.
const FilePath& persistentFolder();
void setFolders(FilePath data, FilePath persistent);

}  // namespace Files
}  // namespace rumble
