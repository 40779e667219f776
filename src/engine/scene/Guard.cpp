/*
 * Logs an exception under the path of the owner's node, trying the owner first as a component and
 * then as a node.
 */
#include "engine/scene/Guard.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace rumble {

void ReportFailure(const Object& owner, const std::exception& failure) {
    const auto* component = dynamic_cast<const Component*>(&owner);
    const auto* node = component ? &component->node() : dynamic_cast<const Node*>(&owner);
    Log::Error("{}: {}", node ? node->path() : "(no node)", failure.what());
}

}  // namespace rumble
