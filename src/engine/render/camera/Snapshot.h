#pragma once

#include "engine/render/assets/Picture.h"

#include <functional>

namespace rumble {

class Camera;

/// Pictures of what a camera sees, drawn at once and apart from any frame.
namespace Snapshot {

Picture Take(Camera& camera, IVec2 size);

/// For the host: `draw` draws a camera into its target, and reads that back.
void setDrawing(std::function<Picture(const Camera&)> draw);

}  // namespace Snapshot
}  // namespace rumble
