#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace rumble {

template <class Key, class T, class... Unused>
struct JsonMembers;

/// Only declared here: the few sources that look inside a value include "engine/core/JsonDocument.h".
using Json = nlohmann::basic_json<JsonMembers>;

/// Deeper than any document of the game, and shallow enough for whatever walks a value to do so by recursion.
constexpr int kJsonDepthLimit = 100;

enum class JsonComments { refused, allowed };

/// The one way to read JSON text, which may come from anywhere. A text that is not JSON, or that nests arrays and
/// objects deeper than `kJsonDepthLimit`, throws `Json::parse_error`.
Json ParseJson(std::string_view text, JsonComments comments = JsonComments::refused);
/// Null for a text that `ParseJson` refuses.
Json ParseJsonOrNull(std::string_view text);

}  // namespace rumble
