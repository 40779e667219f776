#pragma once

#include "engine/anim/Animator.h"

namespace rumble {

/// Takes the animator, the state and the layer.
using AnimatorStateEvent = Event<Animator&, const AnimatorStateInfo&, int>;

/// Reports the states of its node's animator, by looking at it after each frame's animation.
/// A fade from A to B enters B as it begins; A is left, and B's entry completed, when it has ended.
class AnimatorStateWatcher : public Component {
public:
    void OnStart() override;
    void OnLateFrame() override;

    AnimatorStateEvent onStateEnter;
    AnimatorStateEvent onStateEnterCompleted;
    AnimatorStateEvent onStateUpdate;
    AnimatorStateEvent onStateExit;

protected:
    using Info = AnimatorStateInfo;

    virtual void OnStateEnter(Animator& animator, const Info& info, int layer) { onStateEnter(animator, info, layer); }
    virtual void OnStateEnterCompleted(Animator& animator, const Info& info, int layer) {
        onStateEnterCompleted(animator, info, layer);
    }
    virtual void OnStateUpdate(Animator& animator, const Info& info, int layer) {
        onStateUpdate(animator, info, layer);
    }
    virtual void OnStateExit(Animator& animator, const Info& info, int layer) { onStateExit(animator, info, layer); }

private:
    static constexpr int kNoState = -1;

    void WatchTransition();
    void EndTransition(const Info& info);
    void WatchState(const Info& info);

    Ref<Animator> mAnimator;
    int mLastStateNameHash = kNoState;
    /// What the next exit will report.
    Info mLastStateInfo;
    bool mWasInTransition = false;
};

}  // namespace rumble
