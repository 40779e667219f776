#pragma once

#include <nlohmann/json_fwd.hpp>

namespace rumble {

/// Only declared here: the few sources that look inside a value include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

}  // namespace rumble
