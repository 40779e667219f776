#include "engine/host/EngineComponents.h"

#include "engine/scene/Templates.h"
#include "engine/tween/AutoTween.h"
#include "engine/tween/PathTween.h"

namespace rumble {

void RegisterEngineComponents() {
    Templates::Register<AutoTween>();
    Templates::Register<PathTween>();
}

}  // namespace rumble
