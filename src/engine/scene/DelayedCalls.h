#pragma once

#include "engine/core/Event.h"

/// The timetable behind `Component::CallAfter` and `Node::DestroyAfter`, in game time unless told otherwise.
namespace rumble::DelayedCalls {

/// With an interval above 0 the call repeats, at most once a frame.
void Add(Object& owner, FunctionId id, float delay, float interval, Callback call, bool realTime = false);
/// Without an id, cancels all of the owner's calls.
void Cancel(const Object& owner, std::optional<FunctionId> id);
void RunDue();

}  // namespace rumble::DelayedCalls
