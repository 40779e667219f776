#include "engine/core/JsonDocument.h"

#include <fmt/format.h>

namespace rumble {

static_assert(std::is_nothrow_move_constructible_v<Json::object_t::value_type>, "a growing object would copy");

Json ParseJson(std::string_view text, JsonComments comments) {
    // The parser itself keeps its place on the heap, but copying, printing or walking a value is recursive.
    const Json::parser_callback_t bounded = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kJsonDepthLimit) {
            throw Json::parse_error::create(
                101, 0, fmt::format("arrays and objects nest deeper than {}", kJsonDepthLimit), nullptr);
        }
        return true;
    };
    return Json::parse(text, bounded, true, comments == JsonComments::allowed);
}

Json ParseJsonOrNull(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const Json::parse_error&) {
        return nullptr;
    }
}

}  // namespace rumble
