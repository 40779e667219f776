#pragma once

namespace rumble {

enum class SceneMode { normal, challenge };

/// Which kind of race the race scene holds. Panels below that scene change it through here.
namespace RaceMode {

/// Survives reloads of the scene.
SceneMode current();
/// Reloads the race scene in that mode.
void Enter(SceneMode mode);
/// Reloads it in the same mode, which is how every race ends.
void Reload();

}  // namespace RaceMode
}  // namespace rumble
