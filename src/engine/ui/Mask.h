#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace rumble {

/// Cuts what is below its node to the node's rectangle, for the eye and for pointers: `"Mask": {}`.
class Mask final : public Component {
public:
    /// The part of the screen that the masks above a node leave to it.
    static Area Above(const Node& node);
};

}  // namespace rumble
