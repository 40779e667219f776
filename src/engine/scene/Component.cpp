/*
 * Drives a component through creation, activation, deactivation and destruction. Changes of state
 * funnel into one refresh, which compares what should be live with what is and runs the step for
 * the difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"
#include "engine/scene/Steps.h"
#include "engine/scene/World.h"

namespace rumble {

void Component::setEnabled(bool enabled) {
    mEnabled = enabled;
    // Before creation only the flag is stored, and the first refresh on an active node picks it
    // up.
    if (mCreated) Refresh();
}

void Component::Destroy() {
    World::AtFrameEnd(WhileAlive([this] { DestroyNow(); }));
}

void Component::DestroyNow() {
    if (mFinished) return;
    Finish();
    Expire();
    mNode->Release(*this);
}

void Component::Schedule(float delay, float interval, bool realTime, FunctionId id, Callback call) {
    DelayedCalls::Add(*this, id, delay, interval, std::move(call), realTime);
}

void Component::Unschedule(FunctionId id) { DelayedCalls::Cancel(*this, id); }
void Component::CancelCalls() { DelayedCalls::Cancel(*this, std::nullopt); }

void Component::StartRoutine(Routine routine) {
    mHasRoutines = true;
    Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(mHasRoutines, false)) Routines::Stop(*this);
}

void Component::Refresh() {
    if (!mNode->activeInTree()) {
        StopRoutines();
    } else if (!mCreated && !mFinished) {
        mCreated = true;
        Guard(*this, [this] { OnCreate(); });
    }
    // Worked out after creation, since that step may itself disable or finish the component.
    const bool live = mEnabled && !mFinished && mNode->activeInTree();
    if (live == mLive) return;
    mLive = live;
    if (live && !mStarted) Steps::Enlist(*this);
    Guard(*this, [this, live] { live ? OnActivate() : OnDeactivate(); });
}

void Component::Finish() {
    if (std::exchange(mFinished, true)) return;
    // With the finished flag set this can only end liveness, so a live component is deactivated
    // before it is destroyed.
    Refresh();
    if (mCreated) Guard(*this, [this] { OnDestroy(); });
}

}  // namespace rumble
