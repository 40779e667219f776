#pragma once

namespace rumble {

/// Makes the game's components known to templates and scenes. Those that only code attaches need no entry.
void RegisterGameComponents();

}  // namespace rumble
