/*
 * Hands component types to Templates, one call for each type, so that scene and template data can
 * refer to them. LaunchGame calls the function before it creates GameApplication or loads a scene,
 * and that order matters: a type has to be known by the time a node that carries it is built from
 * data. The calls do not depend on one another and return nothing that is used here.
 */
#include "app/ComponentRegistry.h"

#include "app/GameApplication.h"
#include "app/game_scene/GameScene.h"
#include "data/ParticleSystemTarget.h"
#include "editor/EditorScene.h"
#include "engine/scene/Templates.h"
#include "framework/animation/AnimatorStateWatcher.h"
#include "framework/animation/SpringSkeleton.h"
#include "framework/scene/LoadingBlankScene.h"
#include "framework/scene/LoadingSceneFade.h"
#include "framework/scene/SplashNode.h"
#include "framework/ui/CanvasScalerAdjust.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/FingerHint.h"
#include "framework/ui/ScreenAdapter.h"
#include "framework/ui/ScrollRectDrag.h"
#include "framework/ui/UIEvent.h"
#include "garage/MotorcycleScene.h"
#include "garage/WeaponScene.h"
#include "meta/TaskPanelItem.h"
#include "meta/home/GameSceneNationalDayButton.h"
#include "meta/home/GameSceneSigninButton.h"
#include "meta/settings/UIUnderLine.h"
#include "race/camera/FollowCamera.h"
#include "race/map/GameWorldMap.h"
#include "race/map/elements/MapElementAccelerator.h"
#include "race/map/elements/MapElementAirBlock.h"
#include "race/map/elements/MapElementAnimated.h"
#include "race/map/elements/MapElementGem.h"
#include "race/map/elements/MapElementJumpingPlatform.h"
#include "race/map/elements/MapElementObstacle.h"
#include "race/map/elements/MapElementSlowZone.h"
#include "race/map/elements/MapElementTerminal.h"
#include "race/map/elements/MapElementVehicle.h"
#include "race/map/elements/MapElementWalker.h"
#include "race/rider/WeaponTrail.h"

namespace rumble {

void RegisterGameComponents() {
    // In the order of the folders.
    Templates::Register<ParticleSystemTarget>();
    Templates::Register<AnimatorStateWatcher>();
    Templates::Register<SpringSkeleton>();
    Templates::Register<LoadingSceneFade>();
    Templates::Register<LoadingBlankScene>();
    // ShowSplash in GameApplication looks this component up on a node of the first scene, so the
    // splash depends on the entry.
    Templates::Register<SplashNode>();
    Templates::Register<CanvasScalerAdjust>();
    Templates::Register<ScreenAdapter>();
    // GameScene binds its "setting" and "pause" children to this type by node name, so the scene's
    // data has to be able to create it.
    Templates::Register<CustomButton>();
    Templates::Register<FingerHint>();
    Templates::Register<ScrollRectDrag>();
    Templates::Register<UIEvent>();
    Templates::Register<FollowCamera>();
    // GameScene expects this on its "MapRoot" child, and FollowCamera on the child of that name.
    Templates::Register<GameWorldMap>();
    Templates::Register<MapElementAccelerator>();
    Templates::Register<MapElementAirBlock>();
    Templates::Register<MapElementAnimated>();
    Templates::Register<MapElementGem>();
    Templates::Register<MapElementJumpingPlatform>();
    Templates::Register<MapElementObstacle>();
    Templates::Register<MapElementSlowZone>();
    Templates::Register<MapElementTerminal>();
    Templates::Register<MapElementVehicle>();
    Templates::Register<MapElementWalker>();
    Templates::Register<WeaponTrail>();
    Templates::Register<EditorScene>();
    Templates::Register<MotorcycleScene>();
    Templates::Register<WeaponScene>();
    Templates::Register<GameSceneNationalDayButton>();
    Templates::Register<GameSceneSigninButton>();
    Templates::Register<UIUnderLine>();
    // Scene data can bring this one in; GameApplication::Instance() adds it by code when no
    // instance exists yet.
    Templates::Register<GameApplication>();
    Templates::Register<GameScene>();
    Templates::Register<TaskPanelItem>();
}

}  // namespace rumble
