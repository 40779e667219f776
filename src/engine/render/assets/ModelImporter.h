#pragma once

#include "engine/core/Json.h"

#include <string_view>

namespace rumble {

/// A ".glb" file as a template. Its material M is "Materials/M", and a child "X.far" is X's far mesh, not a node.
Json DescribeModel(std::string_view path);

}  // namespace rumble
