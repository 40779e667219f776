#include "framework/platform/OnlineTime.h"

#include "engine/core/time/Clock.h"
#include "engine/io/Store.h"
#include "engine/scene/Node.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

constexpr std::string_view kTotalKey = "_vesk_total_online_time_";
constexpr float kMinRequestIntervalSeconds = 30;

}  // namespace

void OnlineTime::OnCreate() {
    mTotalOnlineTime = Store::GetFloat(kTotalKey);
    mLastRecordTime = Clock::realTime();
    CallEvery(kMinRequestIntervalSeconds, kMinRequestIntervalSeconds, &OnlineTime::OnTick);
}

void OnlineTime::OnFocus(bool focused) {
    if (!focused) TrackOnlineTime();
    mLastRecordTime = Clock::realTime();
    mInForeground = focused;
}

float OnlineTime::TotalOnlineTime() const { return mTotalOnlineTime + unrecordedSeconds(); }

void OnlineTime::setTotalOnlineTime(float seconds) {
    mTotalOnlineTime = seconds;
    // A tally that nothing shows: a slow disk must not hold up the race every half minute for it.
    Store::SetQuietly(kTotalKey, seconds);
}

void OnlineTime::TrackOnlineTime() {
    // Unlike a phone, a desktop keeps running a game that has lost the focus.
    if (!mInForeground) return;
    const float stretch = unrecordedSeconds();
    mLastRecordTime = Clock::realTime();
    setTotalOnlineTime(mTotalOnlineTime + stretch);
    node().Get<VeskApplication>().AnalyticsCustom("Event_GameRunTime", "time", stretch);
}

float OnlineTime::unrecordedSeconds() const {
    return mInForeground ? static_cast<float>(Clock::realTime() - mLastRecordTime) : 0;
}

}  // namespace rumble
