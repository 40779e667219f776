/*
 * Saves times as text and reads them back, and measures how far off one is by the game manager's
 * clock, in seconds.
 */
#include "data/game/StoredTime.h"

#include "data/GameManager.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

#include <algorithm>
#include <climits>

namespace rumble::StoredTime {

std::optional<int64_t> Read(std::string_view key) {
    // A missing key is normal, as on a first start, and is passed over without a warning.
    if (!Store::Has(key)) return std::nullopt;
    const std::optional<int64_t> time = ParseNumber<int64_t>(Store::GetString(key));
    if (!time) Log::Warning("the saved \"{}\" is no time and is ignored", key);
    return time;
}

void Write(std::string_view key, int64_t time) { Store::SetString(key, std::to_string(time)); }

int SecondsUntil(int64_t time) {
    const int64_t now = GameManager::nowTime();
    // Clamped before narrowing: a past time becomes now and gives 0, and one 3,000,000,000 seconds
    // ahead gives INT_MAX instead of wrapping.
    return static_cast<int>(std::clamp(time, now, now + INT_MAX) - now);
}

}  // namespace rumble::StoredTime
