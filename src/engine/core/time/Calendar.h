#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace rumble {

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The date and time on the player's wall clock.
namespace Calendar {

LocalTime now();
std::chrono::year_month_day today();

/// Units of 100 ns since the start of the year 1, which is how times are stored.
int64_t Ticks(LocalTime time);

/// Reads "2027-01-05T10:00:00", and throws on anything else.
LocalTime Parse(std::string_view text);

/// Replaces the system's clock for this run.
void setSource(std::function<LocalTime()> source);

}  // namespace Calendar
}  // namespace rumble
