/*
 * Carries a state machine through time and flattens it into a list of weighted clips. FadeTo
 * appends a state to mPlaying; Advance moves the lagging parameters, takes at most one due
 * transition, ages the playing states and drops those that a newer one hides. Shares then walks
 * the list from newest to oldest and splits the weight of a state over its blend. Once
 * constructed, mPlaying is never empty: its back is the state being entered, its front the oldest
 * one still seen.
 */
#include "engine/anim/Playback.h"

namespace rumble {
namespace {

/// A lagging parameter never quite arrives, and would keep a clip in the blend that nobody can see.
constexpr float kUnnoticedWeight = 0.002f;

}  // namespace

Playback::Playback(const StateMachine& machine, const ClipSet& clips)
    : mMachine(machine), mValues(machine.parameters.size()), mLaggingValues(mValues) {
    // Keeps the order of clipNames, so that a motion's clip.index fits mClips too. This must come
    // before FadeTo, which reads clip lengths.
    for (const std::string& name : machine.clipNames) mClips.push_back(&clips.Named(name));
    FadeTo(0, 0);
}

void Playback::FadeTo(int state, float seconds) {
    const StateMachine::State& entered = mMachine.states[state];
    mPlaying.push_back({&entered, LengthOf(entered.motion), seconds});
    DropCovered();
}

/// A blend's clips each keep their own pace, and the shortest gives the length.
float Playback::LengthOf(const StateMachine::Motion& motion) const {
    // INFINITY gives way to any real length in the minimum, and a motion without a clip has at
    // least one part.
    float length = motion.clip ? mClips[motion.clip.index]->seconds() : INFINITY;
    for (const StateMachine::Motion& part : motion.blend) length = std::min(length, LengthOf(part));
    return length;
}

void Playback::Advance(float seconds) {
    FollowParameters(seconds);
    // Only the newest state can be left, and the first due transition in the list wins. The
    // successor's own transitions wait for the next Advance.
    for (const StateMachine::Transition& transition : mPlaying.back().state->transitions) {
        if (!IsDue(transition)) continue;
        FadeTo(transition.to.index, transition.seconds);
        break;
    }
    for (Playing& playing : mPlaying) playing.lastTime = std::exchange(playing.time, playing.time + seconds);
    // Time has moved on, so a fade may just have ended and hidden what lies before it.
    DropCovered();
    // A state that is fading out keeps its side, since the parameter now speaks of its successor.
    mPlaying.back().mirrored = IsSet(mPlaying.back().state->mirror);
}

void Playback::FollowParameters(float seconds) {
    for (size_t index = 0; index < mValues.size(); ++index) {
        const float share = CatchUp(seconds, mMachine.parameters[index].lagSeconds);
        mLaggingValues[index] = Lerp(mLaggingValues[index], mValues[index], share);
    }
}

bool Playback::IsDue(const StateMachine::Transition& transition) const {
    const Playing& playing = mPlaying.back();
    // With a length of 1 and a fade of 0.2, atEnd holds from 0.8 on. The time is not wrapped, so a
    // looping state stays due after its first lap. Conditions read the parameters themselves,
    // without their lag.
    return (!transition.atEnd || playing.time >= playing.length - transition.seconds) &&
           (!transition.ifSet || IsSet(transition.ifSet)) && !IsSet(transition.unlessSet);
}

void Playback::DropCovered() {
    // Finds the newest state that covers fully; whatever is older has no weight left.
    auto oldestSeen = mPlaying.end() - 1;
    while (oldestSeen != mPlaying.begin() && oldestSeen->cover() < 1) --oldestSeen;
    mPlaying.erase(mPlaying.begin(), oldestSeen);
    // Nothing lies beneath the front, so it must cover fully, or the weights would not add up to
    // 1.
    mPlaying.front().fadeSeconds = 0;
}

AnimatorStateInfo Playback::InfoOf(const Playing& playing) {
    return {playing.state->fullPathHash, static_cast<float>(playing.time / playing.length), playing.length};
}

const std::vector<Playback::Share>& Playback::Shares() {
    mShares.clear();
    float uncovered = 1;
    for (auto playing = mPlaying.rbegin(); playing != mPlaying.rend(); ++playing) {
        // Each state takes its cover of what newer ones leave. Covers of 1, 0.5 and 0.25, oldest
        // first, give weights of 0.375, 0.375 and 0.25.
        const float weight = uncovered * playing->cover();
        Gather(*playing, playing->state->motion, weight);
        uncovered -= weight;
    }
    return mShares;
}

void Playback::Gather(const Playing& playing, const StateMachine::Motion& motion, float weight) {
    if (motion.clip) {
        mShares.push_back(
            {mClips[motion.clip.index], playing.lastTime, playing.time, playing.state->loop, playing.mirrored, weight});
        return;
    }
    const float value = mLaggingValues[motion.by.index];
    // The first part beyond the value. With parts at 0, 1 and 2, a value of 1.25 lies between the
    // last two, with a share of 0.25. Outside the range, lower and upper are the same part.
    const auto above = std::ranges::upper_bound(motion.blend, value, {}, &StateMachine::Motion::at);
    const StateMachine::Motion& lower = above == motion.blend.begin() ? *above : above[-1];
    const StateMachine::Motion& upper = above == motion.blend.end() ? lower : *above;
    const float share = InverseLerp(lower.at, upper.at, value);
    if (share < kUnnoticedWeight) return Gather(playing, lower, weight);
    if (share > 1 - kUnnoticedWeight) return Gather(playing, upper, weight);
    Gather(playing, lower, weight * (1 - share));
    Gather(playing, upper, weight * share);
}

}  // namespace rumble
