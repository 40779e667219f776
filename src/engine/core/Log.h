#pragma once

#include "engine/core/Event.h"

#include <fmt/format.h>

#include <string_view>

/// The log, on standard error. Main thread only.
namespace rumble::Log {

enum class Level { info, warning, error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> line, Args&&... args) {
    Write(Level::info, fmt::format(line, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> line, Args&&... args) {
    Write(Level::warning, fmt::format(line, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> line, Args&&... args) {
    Write(Level::error, fmt::format(line, std::forward<Args>(args)...));
}

/// Raised for every line, printed or not. Unlike other statics it outlives a run.
Event<Level, std::string_view>& onLine();

/// Lines below this level are not printed.
void setPrintedLevel(Level level);

}  // namespace rumble::Log
