#pragma once

#include "engine/scene/Node.h"

namespace rumble {

class Texture;

/// The physics layers of the race, the measuring of road segments, and the level's shadow map.
/// It lives this low because every scene starts by installing the default shadow map.
namespace GameWorldUtils {

constexpr int Layer_Boundary = 8;
constexpr int Layer_Wheel = 9;
constexpr int Layer_Road = 10;
constexpr int Layer_Motor = 11;
constexpr int Layer_Gem = 12;
constexpr int Layer_AccelerationRibbon = 13;
constexpr int Layer_Walker = 14;
constexpr int Layer_Vehicle = 15;
constexpr int Layer_Rocket = 16;
constexpr int Layer_Grenade = 17;
constexpr int Layer_Obstacle = 18;
constexpr int Layer_SlowZone = 19;

/// The size of the box around every active mesh at or below `node`.
Vec3 CalcMapSegmentSize(Node& node);
/// Its depth in whole metres, forgiving bounds that fall a hair short; 0 without a mesh.
int CalcMapSegmentLength(Node& node);

/// Installs the picture, which may be null, and unloads the one before it.
void SetShadowMap(const std::shared_ptr<Texture>& texture, float width, float height, float offset);
void SetDefaultShadowMap();

}  // namespace GameWorldUtils
}  // namespace rumble
