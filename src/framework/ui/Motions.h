#pragma once

#include "engine/core/math/Math.h"

// Movements that many widgets share. The tweens run on real time.
namespace rumble {

class Node;

/// Shrinks a node to nothing, where it cannot be pressed, and lets it spring back after `delaySeconds`.
void PopIn(Node& node, float delaySeconds);

/// Shakes a display whose value has changed. A shake under way ends first, so the node never drifts.
void Jolt(Node& node, const Vec3& offset);

/// Moves a node of the interface to where the main camera shows a point of the world.
void PlaceOver(Node& widget, const Vec3& worldPoint);

}  // namespace rumble
