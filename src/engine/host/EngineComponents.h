#pragma once

namespace rumble {

/// Makes the engine's components and file formats known to templates.
void RegisterEngineComponents();

}  // namespace rumble
