#include "app/ComponentRegistry.h"

#include "app/GameApplication.h"
#include "data/ParticleSystemTarget.h"
#include "engine/scene/Templates.h"
#include "meta/TaskPanelItem.h"
#include "race/rider/WeaponTrail.h"

namespace rumble {

void RegisterGameComponents() {
    // In the order of the folders.
    Templates::Register<ParticleSystemTarget>();
    Templates::Register<WeaponTrail>();
    Templates::Register<GameApplication>();
    Templates::Register<TaskPanelItem>();
}

}  // namespace rumble
