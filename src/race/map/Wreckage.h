#pragma once

#include "engine/scene/Node.h"

namespace rumble {

class RigidBody;

/// What becomes of a vehicle or a boss that is blown up.
namespace Wreckage {

/// Chars each visible part and sets it loose under `newParent`. A mesh without a collider of its
/// own, such as a shadow, is no part: it just vanishes.
std::vector<RigidBody*> BreakApart(Node& whole, Node* newParent);

}  // namespace Wreckage
}  // namespace rumble
