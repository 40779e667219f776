#pragma once

#include "engine/core/Ref.h"

#include <exception>

namespace rumble {

/// Logs a failure as an error, with the path of the node that `owner` is or is on.
void ReportFailure(const Object& owner, const std::exception& failure);

/// Runs a callback of `owner`, so that what it throws ends that callback and nothing else.
template <class Work>
void Guard(const Object& owner, Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
    }
}

}  // namespace rumble
