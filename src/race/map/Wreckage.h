#pragma once

#include "engine/scene/Node.h"

/// What becomes of a vehicle or a boss that is blown up.
namespace rumble::Wreckage {

/// Chars each visible part and sets it loose under `newParent`. The parts go on at `velocity`, that of whatever
/// struck the whole, and the blast throws them up and out over the nearer edge of the road, never back towards the
/// riders who follow. What has no collider of its own, such as a shadow or a sign, is no part: it just vanishes.
void BreakApart(Node& whole, Node* newParent, const Vec3& velocity = kZero);

}  // namespace rumble::Wreckage
