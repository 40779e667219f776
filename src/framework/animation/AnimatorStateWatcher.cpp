/*
 * Turns polling into events by comparing the animator's state with what was remembered from
 * earlier frames. Each late frame takes one of three paths: during a transition, just after one,
 * or outside both.
 */
#include "framework/animation/AnimatorStateWatcher.h"

#include "engine/scene/Node.h"

namespace rumble {
namespace {

static_assert(Animator::kLayerCount == 1, "the watcher would need its state once for each layer");
constexpr int kLayer = 0;

}  // namespace

void AnimatorStateWatcher::OnStart() { mAnimator = node().Get<Animator>(); }

void AnimatorStateWatcher::OnLateFrame() {
    if (!mAnimator) return;
    if (mAnimator->inTransition()) return WatchTransition();
    const Info info = mAnimator->currentState();
    std::exchange(mWasInTransition, false) ? EndTransition(info) : WatchState(info);
}

void AnimatorStateWatcher::WatchTransition() {
    const Info info = mAnimator->nextState();
    // Only the first frame of a transition stores the state being left, which the exit at its end
    // reports.
    if (!std::exchange(mWasInTransition, true)) mLastStateInfo = mAnimator->currentState();
    const bool known = std::exchange(mLastStateNameHash, info.fullPathHash) == info.fullPathHash;
    known ? OnStateUpdate(*mAnimator, info, kLayer) : OnStateEnter(*mAnimator, info, kLayer);
}

void AnimatorStateWatcher::EndTransition(const Info& info) {
    // Reports the state that was left and, in the same step, stores the new one for the next exit.
    OnStateExit(*mAnimator, std::exchange(mLastStateInfo, info), kLayer);
    OnStateEnterCompleted(*mAnimator, info, kLayer);
    OnStateUpdate(*mAnimator, info, kLayer);
}

void AnimatorStateWatcher::WatchState(const Info& info) {
    if (info.fullPathHash == mLastStateNameHash) return OnStateUpdate(*mAnimator, info, kLayer);
    // A change without a transition in between; the very first state has nothing to exit.
    if (mLastStateNameHash != kNoState) OnStateExit(*mAnimator, mLastStateInfo, kLayer);
    mLastStateNameHash = info.fullPathHash;
    mLastStateInfo = info;
    OnStateEnter(*mAnimator, info, kLayer);
    OnStateEnterCompleted(*mAnimator, info, kLayer);
}

}  // namespace rumble
