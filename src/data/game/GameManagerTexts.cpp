/*
 * Turns keys, ranks, dates and amounts into the texts shown to the player. Most go through
 * GetText, which requires the key to exist in the string table.
 */
#include "data/GameManager.h"
#include "engine/core/time/Calendar.h"

namespace rumble {

std::string GameManager::GetText(std::string_view key) { return StringTemplate::Require(key)->text; }

std::string GameManager::GetRank(int rank) {
    constexpr std::array kPodiumKeys{"@23001", "@23002", "@23003"};
    const bool onPodium = rank >= 0 && rank < std::ssize(kPodiumKeys);
    // Ranks count from 0 but are shown from 1: rank 0 takes "@23001", while rank 3 is past the
    // podium and fills "@23004" with 4.
    return onPodium ? GetText(kPodiumKeys[rank]) : GetText("@23004", rank + 1);
}

std::string GameManager::GetTimeLimitDescription() {
    constexpr std::chrono::month_day kLastDayOfHoliday = std::chrono::October / 7;
    const std::chrono::year_month_day today = Calendar::today();
    // The comparison leaves out the year, so the first text holds from 1 January through 7 October
    // and the second for the rest of the year.
    return GetText(today.month() / today.day() <= kLastDayOfHoliday ? "@26001" : "@26036");
}

std::string GameManager::KM(int count) {
    constexpr int kThousand = 1'000;
    constexpr int kMillion = 1'000'000;
    // Turns rounding into truncation, so that a label in thousands never claims more than there is.
    constexpr int kHalfOfLastDigit = 50;
    if (count < kThousand) return std::to_string(count);
    // 1,999 becomes 1.949 and reads 1.9K; without the subtraction it would round up to 2K.
    if (count < kMillion) return Format("{0:0.#}K", static_cast<float>(count - kHalfOfLastDigit) / kThousand);
    return Format("{0:0.#}M", static_cast<float>(count) / kMillion);
}

}  // namespace rumble
