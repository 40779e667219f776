#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace rumble {

/// What everything here throws. The frame loop logs it and goes on with the next callback.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> message, Args&&... args)
        : std::runtime_error(fmt::format(message, std::forward<Args>(args)...)) {}
};

/// Runs `work`; what it throws is thrown again with `place()` before its message.
template <class Place, class Work>
decltype(auto) Within(Place&& place, Work&& work) {
    try {
        return work();
    } catch (const std::exception& failure) {
        throw Error("{}: {}", place(), failure.what());
    }
}

}  // namespace rumble
