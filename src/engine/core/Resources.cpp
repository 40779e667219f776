/*
 * Turns resource paths into files under the data folder and reads them.
 */
#include "engine/core/Resources.h"

namespace rumble::Resources {

FilePath FileOf(std::string_view path, std::string_view extension) {
    return Files::dataFolder() / fmt::format("Game/Resources/{}{}", path, extension);
}

bool Exists(std::string_view path, std::string_view extension) {
    // Taking the error code keeps a failed lookup from throwing; it counts as not there.
    std::error_code unreadable;
    return std::filesystem::is_regular_file(FileOf(path, extension), unreadable);
}

std::string Read(std::string_view path, std::string_view extension) { return Files::Read(FileOf(path, extension)); }

}  // namespace rumble::Resources
