/*
 * Reads and writes whole files through C streams and resolves paths against the folders of the
 * current run. Replace writes a draft beside the target and renames it, so a reader finds either
 * the old content or the new. The two folders are per-run statics that start as empty paths, so
 * setFolders has to come before anything is resolved against them.
 */
#include "engine/core/files/Files.h"

#include "engine/core/Error.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace rumble::Files {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

PerRun<FilePath> sDataFolder;
PerRun<FilePath> sPersistentFolder;

// True once fsync has succeeded, so that Replace does not rename a draft whose bytes are still in
// memory. Empty content skips fwrite, whose result of 0 would look like a failure.
bool WriteToDisk(const FilePath& file, std::string_view bytes) {
    const OpenFile out(std::fopen(file.c_str(), "wb"));
    return out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
           std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
}

}  // namespace

std::string Read(const FilePath& file) {
    const OpenFile in(std::fopen(file.c_str(), "rb"));
    std::string bytes;
    for (char block[1 << 16]; in && !std::feof(in.get()) && !std::ferror(in.get());) {
        bytes.append(block, std::fread(block, 1, sizeof block, in.get()));
    }
    if (!in || std::ferror(in.get())) throw Error("cannot read {}: {}", file.string(), std::strerror(errno));
    return bytes;
}

Json ReadJson(const FilePath& file) {
    const std::string text = Read(file);
    return Within([&] { return file.string(); }, [&] { return ParseJson(text, JsonComments::allowed); });
}

void Replace(const FilePath& file, std::string_view bytes) {
    const FilePath draft = FilePath(file) += ".draft";
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return;
    // Taken before unlink, which may set errno itself.
    const int cause = errno;
    unlink(draft.c_str());
    throw Error("cannot write {}: {}", file.string(), std::strerror(cause));
}

FilePath Below(const FilePath& folder, std::string_view relative) {
    // Normalizing first brings a climb to the front: "a/../../b" becomes "../b" and throws, while
    // "a/../b" becomes "b" and passes.
    const FilePath path = FilePath(relative).lexically_normal();
    if (path.has_root_path() || (!path.empty() && *path.begin() == ".."))
        throw Error("{:?} leads out of {}", relative, folder.string());
    return folder / path;
}

FilePath ShippedFolder() {
    // A program at /opt/bin/game gives /opt/share/rumbleway.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/rumbleway";
}

const FilePath& dataFolder() { return *sDataFolder; }
const FilePath& persistentFolder() { return *sPersistentFolder; }

void setFolders(FilePath data, FilePath persistent) {
    *sDataFolder = std::move(data);
    *sPersistentFolder = std::move(persistent);
}

}  // namespace rumble::Files
