#pragma once

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Run.h"

#include <map>
#include <memory>

/// What ships with the game, by resource path: "UI/Prefabs/tips", with no extension.
///
/// A kind of resource `T` has `static constexpr std::string_view kExtension` and
/// `static std::shared_ptr<T> Load(const FilePath&)`. Each is loaded once and kept for the run.
namespace rumble::Resources {

FilePath FileOf(std::string_view path, std::string_view extension);
bool Exists(std::string_view path, std::string_view extension);
/// A file's bytes, not kept.
std::string Read(std::string_view path, std::string_view extension);

template <class T>
inline PerRun<std::map<std::string, std::shared_ptr<T>, std::less<>>> sLoaded;

/// Null when there is no such file. A broken one throws an error that names it.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    if (const auto known = sLoaded<T>->find(path); known != sLoaded<T>->end()) return known->second;
    if (!Exists(path, T::kExtension)) return nullptr;
    std::shared_ptr<T> loaded = Within([&] { return fmt::format("{}{}", path, T::kExtension); },
                                       [&] { return T::Load(FileOf(path, T::kExtension)); });
    return (*sLoaded<T>)[std::string(path)] = loaded;
}

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    std::shared_ptr<T> resource = Find<T>(path);
    if (!resource) throw Error("there is no resource {}{}", path, T::kExtension);
    return resource;
}

/// Stops keeping a resource, which then goes with its last user.
template <class T>
void Unload(const std::shared_ptr<T>& resource) {
    std::erase_if(*sLoaded<T>, [&](const auto& entry) { return entry.second == resource; });
}

/// Unloads every resource of a kind that nothing else uses.
template <class T>
void UnloadUnused() {
    std::erase_if(*sLoaded<T>, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace rumble::Resources
