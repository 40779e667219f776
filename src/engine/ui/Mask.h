#pragma once

#include "engine/scene/Component.h"

namespace rumble {

/// Cuts what is below its node to the node's rectangle, for the eye and for pointers: `"Mask": {}`.
class Mask final : public Component {};

}  // namespace rumble
