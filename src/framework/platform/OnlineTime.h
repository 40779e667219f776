#pragma once

#include "engine/scene/Component.h"

namespace rumble {

/// Counts the time that the game spends in the foreground, and reports each stretch of it to analytics.
class OnlineTime final : public Component {
public:
    /// In seconds, over all runs, including the stretch that has not been recorded yet.
    float TotalOnlineTime() const;
    void setTotalOnlineTime(float seconds);
    /// Records the stretch since the last record.
    void TrackOnlineTime();

    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override { TrackOnlineTime(); }

private:
    void OnTick() { TrackOnlineTime(); }
    float unrecordedSeconds() const;

    float mTotalOnlineTime = 0;
    double mLastRecordTime = 0;
    bool mInForeground = true;
};

}  // namespace rumble
