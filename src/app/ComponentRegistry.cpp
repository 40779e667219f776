#include "app/ComponentRegistry.h"

#include "app/GameApplication.h"
#include "data/ParticleSystemTarget.h"
#include "engine/scene/Templates.h"
#include "framework/scene/LoadingBlankScene.h"
#include "framework/scene/LoadingSceneFade.h"
#include "framework/scene/SplashNode.h"
#include "framework/ui/CanvasScalerAdjust.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ScreenAdapter.h"
#include "framework/ui/ScrollRectDrag.h"
#include "framework/ui/UIEvent.h"
#include "meta/TaskPanelItem.h"
#include "race/rider/WeaponTrail.h"

namespace rumble {

void RegisterGameComponents() {
    // In the order of the folders.
    Templates::Register<ParticleSystemTarget>();
    Templates::Register<LoadingSceneFade>();
    Templates::Register<LoadingBlankScene>();
    Templates::Register<SplashNode>();
    Templates::Register<CanvasScalerAdjust>();
    Templates::Register<ScreenAdapter>();
    Templates::Register<CustomButton>();
    Templates::Register<ScrollRectDrag>();
    Templates::Register<UIEvent>();
    Templates::Register<WeaponTrail>();
    Templates::Register<GameApplication>();
    Templates::Register<TaskPanelItem>();
}

}  // namespace rumble
