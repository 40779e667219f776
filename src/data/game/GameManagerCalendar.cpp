/*
 * Turns the calendar's clock into days, seconds and countdowns, and keeps the player's first
 * launch and daily sign-in in the store. First launch is counted in ticks and the sign-in in whole
 * seconds, so the two cannot be compared directly. LoadFirstLaunch and LoadSignin fill the per-run
 * values that the queries then read without going back to the store. Setting the sign-in count
 * closes the sign-in until the next day begins.
 */
#include "data/GameManager.h"
#include "data/game/StoredTime.h"
#include "data/tables/rewards/SigninTemplate.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Store.h"

#include <algorithm>

namespace rumble {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kSecondsPerDay = 86'400;

constexpr std::string_view kFirstLaunchKey = "firstLaunchTicks";
constexpr std::string_view kSigninTimesKey = "__signin__times__";
constexpr std::string_view kNextSigninKey = "__next_signin_time__";

PerRun<int64_t> sFirstLaunchTicks;
PerRun<int> sSigninTimes;
PerRun<int64_t> sNextSigninTime;
PerRun<Event<>> sOnSignin;

int64_t NowTicks() { return Calendar::Ticks(Calendar::now()); }

}  // namespace

int64_t GameManager::nowTime() { return NowTicks() / kTicksPerSecond; }
int GameManager::nowDay() { return static_cast<int>(nowTime() / kSecondsPerDay); }
// At second 100,000 the day is 1, so the next one begins at (1 + 1) * 86,400 = 172,800.
int64_t GameManager::nextDay00Time() { return (nowDay() + 1) * kSecondsPerDay; }

void GameManager::LoadFirstLaunch() {
    const std::optional<int64_t> saved = StoredTime::Read(kFirstLaunchKey);
    *sFirstLaunchTicks = saved.value_or(NowTicks());
    // Written only when nothing readable was saved; writing at every start would keep moving the
    // 24-hour window forward.
    if (!saved) StoredTime::Write(kFirstLaunchKey, *sFirstLaunchTicks);
}

// Works in ticks on both sides; exactly 24 hours after the first launch the answer is already
// false.
bool GameManager::isPlayIn24hours() { return NowTicks() - kSecondsPerDay * kTicksPerSecond < *sFirstLaunchTicks; }

void GameManager::LoadSignin() {
    *sNextSigninTime = StoredTime::Read(kNextSigninKey).value_or(0);
    *sSigninTimes = std::clamp(Store::GetInt(kSigninTimesKey), 0, SigninTemplate::Dic().size());
}

int GameManager::signinTimes() { return *sSigninTimes; }

void GameManager::setSigninTimes(int times) {
    *sSigninTimes = times;
    *sNextSigninTime = nextDay00Time();
    // Stored first: a handler that fails must not let the day's reward be taken again.
    StoredTime::Write(kNextSigninKey, *sNextSigninTime);
    Store::SetInt(kSigninTimesKey, times);
    onSignin()();
}

int GameManager::signinRemainingTimes() { return StoredTime::SecondsUntil(*sNextSigninTime); }
// With no saved time LoadSignin leaves 0, which has long passed, so the first sign-in is open at
// once.
bool GameManager::canSignin() { return signinRemainingTimes() == 0; }
Event<>& GameManager::onSignin() { return *sOnSignin; }

// Hours are not wrapped into days: 90,061 seconds left count as 25 hours, 1 minute and 1 second.
std::string GameManager::nationalDayCountdownString() {
    const std::chrono::hh_mm_ss left{std::chrono::seconds(remainingNationalDayTime())};
    return Format("{0:d2}:{1:d2}:{2:d2}", left.hours().count(), left.minutes().count(), left.seconds().count());
}

}  // namespace rumble
