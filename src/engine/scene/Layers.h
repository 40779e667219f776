#pragma once

#include <cstdint>
#include <string_view>

namespace rumble {

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;

/// The layers that sort nodes for cameras and physics. The resource "Layers" names them.
namespace Layers {

constexpr int kIgnoreRaycast = 2;
constexpr LayerMask kAll = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << (layer & 31); }

/// The layer's number, or -1 for an unknown name.
int Find(std::string_view name);
/// Throws for an unknown name.
int Named(std::string_view name);

}  // namespace Layers
}  // namespace rumble
