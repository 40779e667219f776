/*
 * Sends each line to a colored printer on standard error and then to the subscribers of onLine.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace rumble::Log {
namespace {

spdlog::logger& Printer() {
    static spdlog::logger printer = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%T.%e %^%l%$: %v");
        return made;
    }();
    return printer;
}

spdlog::level::level_enum PrinterLevel(Level level) {
    // Indexed by Level, so the order must match that enum's.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

}  // namespace

void Write(Level level, std::string_view line) {
    Printer().log(PrinterLevel(level), line);
    // The printed level filters inside the printer alone, so handlers get the lines it drops too.
    onLine()(level, line);
}

Event<Level, std::string_view>& onLine() {
    static Event<Level, std::string_view> event;
    return event;
}

void setPrintedLevel(Level level) { Printer().set_level(PrinterLevel(level)); }

}  // namespace rumble::Log
