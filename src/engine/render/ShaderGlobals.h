#pragma once

#include "engine/render/assets/Texture.h"

/// Values that all of the world's shaders share. One that was never set is 0, null or off.
namespace rumble::ShaderGlobals {

/// The sideways bend, -0.5 to 0.5; positive turns right.
constexpr std::string_view kCurveX = "_Global_WorldCurved_X";
/// The fall of the horizon; -14 drops the road 7 m at 100 m.
constexpr std::string_view kCurveY = "_Global_WorldCurved_Y";
/// A hill or a dip on top of that, -0.5 to 0.5.
constexpr std::string_view kCurveZ = "_Global_WorldCurved_Z";

/// The world from above, white where it is lit. It spans its width around x = 0, and its height
/// from z = its offset, and repeats along z.
constexpr std::string_view kShadowMap = "_Global_ShadowMap";
constexpr std::string_view kShadowMapWidth = "_Global_ShadowMap_Width";
constexpr std::string_view kShadowMapHeight = "_Global_ShadowMap_Height";
constexpr std::string_view kShadowMapOffset = "_Global_ShadowMap_Offset";

float GetFloat(std::string_view name);
void SetFloat(std::string_view name, float value);
std::shared_ptr<Texture> GetTexture(std::string_view name);
void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
bool HasKeyword(std::string_view name);
void SetKeyword(std::string_view name, bool on);

}  // namespace rumble::ShaderGlobals
