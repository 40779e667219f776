/*
 * Runs coroutines for components and resumes each when its wait is over. Start runs a routine at
 * once up to its first wait and keeps it in a list for the run. Two passes, one for physics waits
 * and one for all others, walk that list. Stopped and finished entries stay in it until a pass
 * ends.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

#include <list>

namespace rumble {
namespace {

struct Entry {
    /// Cleared to stop the routine, which may be running and so cannot be destroyed on the spot.
    Ref<Component> owner;
    Routine routine;
    int64_t lastFrame = 0;
};

PerRun<std::list<Entry>> sEntries;

void Resume(Entry& entry) {
    entry.lastFrame = Clock::frame();
    entry.routine.Resume();
}

void ResumeThoseDue(bool inPhysics) {
    std::list<Entry>& entries = *sEntries;
    auto entry = entries.begin();
    // Routines started meanwhile have had their turn.
    for (size_t left = entries.size(); left > 0; --left, ++entry) {
        if (!entry->owner || entry->routine.done()) continue;
        const Wait& wait = entry->routine.wait();
        // A routine that last ran in frame 7 is not due in the frame pass before frame 8. Physics
        // waits skip this test, so one can end at each physics pass of a frame.
        if (wait.endsInPhysics != inPhysics || (!inPhysics && entry->lastFrame == Clock::frame())) continue;
        Guard(*entry->owner, [&] {
            if (!wait.isOver || wait.isOver()) Resume(*entry);
        });
    }
    entries.remove_if([](const Entry& each) { return !each.owner || each.routine.done(); });
}

Wait UntilTime(double (*clock)(), float seconds) {
    // The deadline is fixed when the wait is made: 2 seconds asked for at 10 end at the first
    // check from 12 on, less the tolerance.
    return Wait::Until([clock, due = clock() + seconds - Clock::kTolerance] { return clock() >= due; });
}

}  // namespace

Wait Wait::NextFrame() { return {}; }
Wait Wait::PhysicsStep() { return {nullptr, true}; }
Wait Wait::Seconds(float gameSeconds) { return UntilTime(Clock::time, gameSeconds); }
Wait Wait::RealSeconds(float seconds) { return UntilTime(Clock::realTime, seconds); }
Wait Wait::Until(std::function<bool()> condition) { return {std::move(condition), false}; }

void Routine::Resume() {
    mHandle.resume();
    // A routine that threw counts as done, so the next pass drops it.
    if (mHandle.promise().failure) std::rethrow_exception(mHandle.promise().failure);
}

void Routines::Start(Component& owner, Routine routine) {
    Entry& entry = sEntries->emplace_back(Entry{owner, std::move(routine)});
    Guard(owner, [&] { Resume(entry); });
}

void Routines::Stop(const Component& owner) {
    for (Entry& entry : *sEntries) {
        if (entry.owner.get() == &owner) entry.owner = nullptr;
    }
}

void Routines::ResumeAfterPhysicsStep() { ResumeThoseDue(true); }
void Routines::ResumeInFrame() { ResumeThoseDue(false); }

}  // namespace rumble
