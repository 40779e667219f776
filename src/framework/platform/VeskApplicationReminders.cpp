/*
 * Schedules seven local notifications over the coming week, one for the next day and six at noon
 * or evening, each with a wording picked at random from a list split at "|||".
 */
#include "engine/core/math/Random.h"
#include "engine/core/time/Calendar.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

using namespace std::chrono;

/// Until then the night belongs to the day before.
constexpr hours kDawn{6};
constexpr hours kNoon{12};
constexpr hours kEvening{18};
constexpr hours kLatestReminder{22};
constexpr hours kBedtime{23};

std::string_view getRandomString(std::string_view wordings) {
    const std::vector<std::string_view> pieces = Split(wordings, "|||");
    return Random::Pick(pieces);
}

}  // namespace

void VeskApplication::AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                                  std::string_view day468Msg) {
    const LocalTime now = Calendar::now();
    const local_days today = floor<days>(now - kDawn);
    const auto remind = [&](std::string_view wordings, LocalTime time) {
        AddLocalNotification(getRandomString(wordings), static_cast<float>(floor<seconds>(time - now).count()));
    };
    // At 20:00 the first comes 24 hours later. At 02:00 today is still yesterday's date, so its
    // 23:00 has passed and the reminder falls at 22:00 on the new date.
    remind(morrowMsg, now < today + kBedtime ? now + days(1) : today + days(1) + kLatestReminder);
    for (const int day : {2, 4, 6}) remind(day357Msg, today + days(day) + kNoon);
    for (const int day : {3, 5, 7}) remind(day468Msg, today + days(day) + kEvening);
}

}  // namespace rumble
