#pragma once

namespace rumble {

class GameScene;

/// The x that a good player would steer for, weighing all that lies on the road ahead.
float ChooseLine(const GameScene& scene);

}  // namespace rumble
