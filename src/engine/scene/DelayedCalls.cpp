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
    Callback call;
};

/// A deque, so that a running call stays in place while it adds others.
PerRun<std::deque<Entry>> sEntries;

}  // namespace

void Add(Object& owner, FunctionId id, float delay, float interval, Callback call) {
    sEntries->push_back({owner, id, Clock::time() + delay, interval, std::move(call)});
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
        if (!owner || entry.due > Clock::time() + Clock::kTolerance) continue;
        entry.due += entry.interval;
        if (entry.interval <= 0) entry.owner = nullptr;
        Guard(*owner, entry.call);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner; });
}

}  // namespace rumble::DelayedCalls
