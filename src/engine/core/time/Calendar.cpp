/*
 * Gives wall-clock time from a per-run source if one is set, otherwise from the system, and
 * converts it to ticks or from text. Both today and now follow the replaced source.
 */
#include "engine/core/time/Calendar.h"

#include "engine/core/Error.h"
#include "engine/core/Run.h"

#include <ctime>

namespace rumble::Calendar {
namespace {

using namespace std::chrono;

PerRun<std::function<LocalTime()>> sSource;

LocalTime SystemTime() {
    const auto utc = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(utc);
    // The offset is looked up for this very moment, so that daylight saving is counted.
    std::tm local{};
    localtime_r(&whole, &local);
    return LocalTime(duration_cast<microseconds>(utc.time_since_epoch()) + seconds(local.tm_gmtoff));
}

}  // namespace

LocalTime now() { return *sSource ? (*sSource)() : SystemTime(); }

year_month_day today() { return year_month_day(floor<days>(now())); }

int64_t Ticks(LocalTime time) {
    constexpr int kTicksPerMicrosecond = 10;
    // One second after the start of year 1 gives 10,000,000.
    return (time - local_days(year(1) / January / 1)).count() * kTicksPerMicrosecond;
}

LocalTime Parse(std::string_view text) {
    const std::string terminated(text);
    std::tm parts{};
    const char* end = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (!end || *end) throw Error("\"{}\" is not a date and time like 2027-01-05T10:00:00", text);
    // timegm reads the fields as they stand; mktime would shift them by the machine's time zone.
    return LocalTime(seconds(timegm(&parts)));
}

void setSource(std::function<LocalTime()> source) { *sSource = std::move(source); }

}  // namespace rumble::Calendar
