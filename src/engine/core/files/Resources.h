#pragma once

#include "engine/core/Error.h"
#include "engine/core/Run.h"
#include "engine/core/files/Files.h"

#include <map>
#include <memory>

/// What ships with the game, by resource path: "UI/Prefabs/tips", with no extension.
///
/// A kind of resource `T` has `static constexpr std::string_view kExtension` and
/// `static std::shared_ptr<T> Load(const FilePath&)`. Each is loaded once and kept for the run.
namespace rumble::Resources {

/// A path that leads out of the resources throws, from these and all that follow.
FilePath FileOf(std::string_view path, std::string_view extension);
bool Exists(std::string_view path, std::string_view extension);
/// A file's bytes, not kept.
std::string Read(std::string_view path, std::string_view extension);

/// What is kept, by file and kind.
std::map<std::string, std::shared_ptr<void>>& loaded();

/// Null when there is no such file. A broken one throws an error that names it.
template <class T>
std::shared_ptr<T> Find(std::string_view path) {
    const std::string name = std::string(path).append(T::kExtension);
    const std::string key = name + typeid(T).name();
    if (const auto known = loaded().find(key); known != loaded().end())
        return std::static_pointer_cast<T>(known->second);
    if (!Exists(path, T::kExtension)) return nullptr;
    std::shared_ptr<T> resource =
        Within([&] { return std::string_view(name); }, [&] { return T::Load(FileOf(path, T::kExtension)); });
    loaded()[key] = resource;
    return resource;
}

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    std::shared_ptr<T> resource = Find<T>(path);
    if (!resource) throw Error("there is no resource {}{}", path, T::kExtension);
    return resource;
}

/// Stops keeping a resource, which then goes with its last user.
void Unload(const std::shared_ptr<void>& resource);

/// Unloads every resource that nothing uses.
void UnloadUnused();

}  // namespace rumble::Resources
