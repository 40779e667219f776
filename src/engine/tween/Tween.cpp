/*
 * Keeps the tracks of all tweens in a run and advances them each frame. Custom adds a track and
 * returns a light handle, through which the chained calls set its fields. AdvanceAll moves each
 * running track by the clock, and only after that walk erases those that have expired or lost
 * their target. A lost target ends a tween without its completion callback.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Guard.h"
#include "engine/tween/TweenTrack.h"

#include <memory>

namespace rumble {
namespace {

PerRun<std::vector<std::unique_ptr<TweenTrack>>> sTracks;

bool IsRunning(const TweenTrack& track) { return track.alive() && track.target; }

/// Moves the value to `share` of the loop with that index.
void Show(TweenTrack& track, int loop, float share) {
    // Planned at the first move, after any delay, so the start value is current and settings
    // chained after Custom still count.
    if (!track.move) track.move = track.plan(track.relative);
    // In the second loop of a back-and-forth tween, a share of 0.25 becomes 0.75. An incremental
    // one, halfway through its third loop with a linear ease, passes 2.5.
    if (track.loop == Tween::Loop::backAndForth && loop % 2 == 1) share = 1 - share;
    const float loopsBehind = track.loop == Tween::Loop::incremental ? loop : 0;
    track.move(loopsBehind + (track.easesItself ? share : Eased(track.ease, share)));
}

void Finish(TweenTrack& track) {
    // Expires first, so that a completion callback sees the tween as ended and cannot finish it
    // twice.
    track.Expire();
    // An endless tween has no final value, so it stops where it is and calls nothing.
    if (track.loops == Tween::kForever) return;
    // A back-and-forth tween of two loops therefore ends at its start value.
    Show(track, track.loops - 1, 1);
    if (track.completed) track.completed();
}

void Advance(TweenTrack& track) {
    track.elapsed += track.realTime ? Clock::realDelta() : Clock::delta();
    const double played = track.elapsed - track.delay + Clock::kTolerance;
    if (played < 0) return;
    // With a delay of 1, 2 seconds a loop and 3 loops, an elapsed time of 6 is halfway through the
    // third loop, and 7 finishes. A length of zero finishes here too, before it could be a
    // divisor.
    if (track.seconds <= 0 || (track.loops != Tween::kForever && played >= track.seconds * track.loops))
        return Finish(track);
    double loop = 0;
    const double share = std::modf(played / track.seconds, &loop);
    Show(track, static_cast<int>(loop), static_cast<float>(share));
}

/// `visit` may start and end tweens; those that it starts are left out.
template <class Visitor>
void ForEachRunning(Visitor visit) {
    // The vector may grow and move during a visit, so it is indexed anew each time. The tracks are
    // allocated singly and stay in place.
    for (size_t index = 0, count = sTracks->size(); index < count; ++index) {
        if (TweenTrack& track = *(*sTracks)[index]; IsRunning(track)) visit(track);
    }
}

template <class Field, class Value>
Tween Configured(Tween tween, TweenTrack* track, Field TweenTrack::*field, Value value) {
    // On a handle without a track the setting is dropped.
    if (track) track->*field = std::move(value);
    return tween;
}

}  // namespace

Tween Tween::Custom(Object* target, float seconds, Planner plan) {
    TweenTrack& track = *sTracks->emplace_back(std::make_unique<TweenTrack>());
    // Without a target the track stands in for it, so the test for a lost target holds.
    track.target = target ? target : &track;
    track.seconds = seconds;
    track.plan = std::move(plan);
    track.bornInFrame = Clock::frame();
    Tween tween;
    tween.mTrack = track;
    return tween;
}

Tween Tween::With(Ease ease) const { return Configured(*this, mTrack.get(), &TweenTrack::ease, ease); }
Tween Tween::OnRealTime() const { return Configured(*this, mTrack.get(), &TweenTrack::realTime, true); }
Tween Tween::After(float delaySeconds) const {
    return Configured(*this, mTrack.get(), &TweenTrack::delay, delaySeconds);
}
Tween Tween::Relative() const { return Configured(*this, mTrack.get(), &TweenTrack::relative, true); }
Tween Tween::Named(std::string id) const { return Configured(*this, mTrack.get(), &TweenTrack::id, std::move(id)); }
Tween Tween::Then(Callback completed) const {
    return Configured(*this, mTrack.get(), &TweenTrack::completed, std::move(completed));
}

Tween Tween::Looping(int count, Loop loop) const {
    // A count of 0 plays once, and any negative count loops for ever.
    Configured(*this, mTrack.get(), &TweenTrack::loops, count < 0 ? kForever : std::max(count, 1));
    return Configured(*this, mTrack.get(), &TweenTrack::loop, loop);
}

bool Tween::running() const { return mTrack && IsRunning(*mTrack); }

void Tween::Kill() const {
    if (mTrack) mTrack->Expire();
}

void Tween::KillAll(const Object& target) {
    ForEachRunning([&](TweenTrack& track) {
        if (track.target.get() == &target) track.Expire();
    });
}

void Tween::KillNamed(std::string_view id) {
    ForEachRunning([&](TweenTrack& track) {
        if (track.id == id) track.Expire();
    });
}

void Tween::CompleteAll(const Object& target) {
    ForEachRunning([&](TweenTrack& track) {
        if (track.target.get() == &target) Finish(track);
    });
}

void Tween::AdvanceAll() {
    ForEachRunning([](TweenTrack& track) {
        // A new tween waits for the next frame, so it is not charged for time that passed before
        // it was made.
        if (track.bornInFrame != Clock::frame()) Guard(*track.target, [&] { Advance(track); });
    });
    std::erase_if(*sTracks, [](const auto& track) { return !IsRunning(*track); });
}

}  // namespace rumble
