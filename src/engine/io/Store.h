#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The player's settings and progress, kept in the persistent folder.
///
/// Nothing asks for a save: all that a frame writes is one transaction, saved while the frame is drawn and in the
/// file before it is shown, where a kill cannot part it. A value that no frame shows, such as a running tally, may be
/// set quietly: it goes with the next transaction, and no frame waits for it. A key holds one type at a time, and a
/// reader of another type gets its fallback. Trouble with the disk is logged and never thrown; the values then live on
/// in memory.
namespace rumble::Store {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);
const Values& all();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Set(std::string_view key, Value value);
/// As `Set`, for a value that no frame shows: a slow disk holds up no frame for it.
void SetQuietly(std::string_view key, Value value);
void Remove(std::string_view key);
void RemoveAll();

// For the host.

/// Waits until the frame before is saved, then begins to save this frame's writes, which go on while the frame is
/// drawn and the next is worked out. A save of quiet writes alone is waited for only when the next needs the file.
/// After a failure it waits a while before it tries again.
void EndFrame();
/// Waits until the frame's writes are in the file, as they must be before its picture is shown.
void AwaitSaves();
/// Saves without waiting, for the moments after which there may be no frame.
void Commit();

/// For tests: runs on the writing thread before each save, as a slow disk would take its time.
void setDiskDelay(std::function<void()> delay);

}  // namespace rumble::Store
