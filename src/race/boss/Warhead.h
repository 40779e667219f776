#pragma once

#include "engine/scene/Node.h"

/// What every fired rocket does, whether it is meant for a boss or for the treasure.
namespace rumble::Warhead {

/// Moves `carrier` to the warhead and hands the warhead over to `holder`, a child of the carrier.
void Mount(Node& warhead, Node& carrier, Node& holder);
/// Returns its trail of smoke.
Node& Ignite(Node& warhead);
void Explode(const Vec3& point, Node* effectParent);

}  // namespace rumble::Warhead
