#pragma once

#include "engine/core/Files.h"

namespace rumble {

/// Adds or replaces a resource in a data folder that is a link to the shipped one, which stays untouched.
void OverlayResource(const FilePath& dataFolder, const std::string& file, std::string_view bytes);

}  // namespace rumble
