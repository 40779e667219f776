#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachine.h"

namespace rumble {

/// One animator's way through its state machine: which clips play, how far and how strongly. It touches no node.
class Playback {
public:
    /// A clip's part in this frame.
    struct Share {
        const Clip* clip;
        /// Since its state began, at the start and at the end of the frame.
        double from;
        double to;
        bool loop;
        bool mirrored;
        float weight;
    };

    Playback(const StateMachine& machine, const ClipSet& clips);

    float& parameter(int hash) { return mValues[mMachine.ParameterIndex(hash)]; }

    void FadeTo(int state, float seconds);
    void Advance(float seconds);

    bool fading() const { return mPlaying.size() > 1; }
    AnimatorStateInfo leaving() const { return InfoOf(mPlaying.front()); }
    AnimatorStateInfo entering() const { return InfoOf(mPlaying.back()); }

    /// Their weights add up to 1. Valid until the next call.
    const std::vector<Share>& Shares();

private:
    struct Playing {
        const StateMachine::State* state = nullptr;
        float length = 0;
        float fadeSeconds = 0;
        double lastTime = 0;
        double time = 0;
        bool mirrored = false;

        /// How much of the states before it this one covers.
        float cover() const { return time >= fadeSeconds ? 1 : glm::smoothstep<float>(0, fadeSeconds, time); }
    };

    static AnimatorStateInfo InfoOf(const Playing& playing);

    bool IsSet(const StateMachine::Link& parameter) const { return parameter && mValues[parameter.index] != 0; }
    bool IsDue(const StateMachine::Transition& transition) const;
    float LengthOf(const StateMachine::Motion& motion) const;
    void FollowParameters(float seconds);
    void DropCovered();
    void Gather(const Playing& playing, const StateMachine::Motion& motion, float weight);

    const StateMachine& mMachine;
    std::vector<const Clip*> mClips;
    std::vector<float> mValues;
    std::vector<float> mLaggingValues;
    /// Oldest first. Each fades in over all before it, so an interrupted fade never jumps.
    std::vector<Playing> mPlaying;
    std::vector<Share> mShares;
};

/// The share of the way to a goal that is covered in `seconds` by something that lags behind it.
inline float CatchUp(float seconds, float lagSeconds) {
    return lagSeconds > 0 ? 1 - std::exp(-seconds / lagSeconds) : 1;
}

}  // namespace rumble
