#pragma once

#include <string_view>

/// What the game loads from its data is only read once loaded, and no input changes it but the file that it mangles,
/// so each is loaded for the first input that needs it and lent to the later ones: models, clips, animators, sounds,
/// materials and textures, and the templates.
namespace rumble::KeptResources {

/// Gives the run that has just started what earlier runs kept, but for what comes from the file `mangled`.
void Lend(std::string_view mangled);
/// Keeps what the run has loaded, but for what came from `mangled`.
void Keep(std::string_view mangled);

}  // namespace rumble::KeptResources
