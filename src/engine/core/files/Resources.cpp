#include "engine/core/files/Resources.h"

namespace rumble::Resources {

FilePath FileOf(std::string_view path, std::string_view extension) {
    // Paths come from data, which names only what ships with it.
    return Files::Below(Files::dataFolder() / "Game/Resources", fmt::format("{}{}", path, extension));
}

bool Exists(std::string_view path, std::string_view extension) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(FileOf(path, extension), unreadable);
}

std::string Read(std::string_view path, std::string_view extension) { return Files::Read(FileOf(path, extension)); }

std::map<std::string, std::shared_ptr<void>>& loaded() {
    static PerRun<std::map<std::string, std::shared_ptr<void>>> resources;
    return *resources;
}

void Unload(const std::shared_ptr<void>& resource) {
    std::erase_if(loaded(), [&](const auto& entry) { return entry.second == resource; });
}

void UnloadUnused() {
    // What goes may have been the last user of something else.
    while (std::erase_if(loaded(), [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) continue;
}

}  // namespace rumble::Resources
