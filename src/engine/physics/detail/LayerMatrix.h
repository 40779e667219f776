#pragma once

#include "engine/scene/Layers.h"

namespace rumble::Physics {

/// The layers that collide with `layer`. The resource "Collisions" lists each pair once, under either name.
LayerMask LayersMetBy(int layer);

}  // namespace rumble::Physics
