#pragma once

#include "engine/render/assets/Material.h"

/// The air around the world. Cameras that clear to the sky see it; the others have plain daylight and no fog.
namespace rumble::Environment {

constexpr float kFogStartMetres = 45;
constexpr float kFogEndMetres = 98;

/// Also the colour of the sky at the horizon.
Color fogColor();
void setFogColor(Color color);

/// Gives the sky's upper colour, its panorama and the light. Null is a plain blue sky.
const std::shared_ptr<Material>& sky();
void setSky(std::shared_ptr<Material> sky);

}  // namespace rumble::Environment
