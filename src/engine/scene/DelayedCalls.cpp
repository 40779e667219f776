#include "engine/scene/DelayedCalls.h"

#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Guard.h"

#include <deque>

namespace rumble::DelayedCalls {
namespace {

struct Entry {
    /// Cleared to end the entry.
    Ref<Object> owner;
    FunctionId id;
    double due;
    float interval;
    bool realTime;
    Callback call;
};

/// A deque, so that a running call stays in place while it adds others.
PerRun<std::deque<Entry>> sEntries;

double Now(bool realTime) { return realTime ? Clock::realTime() : Clock::time(); }

}  // namespace

void Add(Object& owner, FunctionId id, float delay, float interval, Callback call, bool realTime) {
    sEntries->push_back({owner, id, Now(realTime) + delay, interval, realTime, std::move(call)});
}

void Cancel(const Object& owner, std::optional<FunctionId> id) {
    for (Entry& entry : *sEntries) {
        if (entry.owner.get() == &owner && (!id || entry.id == id)) entry.owner = nullptr;
    }
}

void RunDue() {
    std::deque<Entry>& entries = *sEntries;
    // Calls added meanwhile wait for the next frame, or one that adds itself would never end.
    for (size_t index = 0, count = entries.size(); index < count; ++index) {
        Entry& entry = entries[index];
        const Object* owner = entry.owner.get();
        if (!owner || entry.due > Now(entry.realTime) + Clock::kTolerance) continue;
        entry.due += entry.interval;
        if (entry.interval <= 0) entry.owner = nullptr;
        Guard(*owner, entry.call);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
}

}  // namespace rumble::DelayedCalls
