/*
 * Lists the engine's component types and its model format for Templates, which the Runtime
 * constructor has done once for each run. The types are named outright rather than registering
 * themselves from static initializers, so the list does not depend on which object files the
 * linker keeps or on the order in which they start.
 */
#include "engine/host/EngineComponents.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/Wheel.h"
#include "engine/render/assets/ModelImporter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Vignette.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/renderers/Billboard.h"
#include "engine/render/renderers/BlobShadow.h"
#include "engine/render/renderers/KeptOnScreen.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/tween/AutoTween.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Group.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/video/VideoPlayer.h"

namespace rumble {

// Adding a component takes its header above and a line here. Each type is a template argument, so
// a renamed or deleted class stops the build here instead of surfacing when a template is loaded.
void RegisterEngineComponents() {
    Templates::Register<Button>();
    Templates::Register<Canvas>();
    Templates::Register<Dropdown>();
    Templates::Register<Grid>();
    Templates::Register<Group>();
    Templates::Register<Image>();
    Templates::Register<Mask>();
    Templates::Register<RawImage>();
    Templates::Register<Rect>();
    Templates::Register<Scrollbar>();
    Templates::Register<ScrollView>();
    Templates::Register<Text>();
    Templates::Register<TextInput>();

    // Here the groups run from the interface to motion, then physics, then what is drawn or
    // played.
    Templates::Register<AutoTween>();
    Templates::Register<PathTween>();
    Templates::Register<Animator>();

    Templates::Register<BoxCollider>();
    Templates::Register<CapsuleCollider>();
    Templates::Register<MeshCollider>();
    Templates::Register<RagdollJoint>();
    Templates::Register<RigidBody>();
    Templates::Register<SphereCollider>();
    Templates::Register<Wheel>();

    Templates::Register<Billboard>();
    Templates::Register<KeptOnScreen>();
    Templates::Register<BlobShadow>();
    Templates::Register<Camera>();
    Templates::Register<LineRenderer>();
    Templates::Register<MeshRenderer>();
    Templates::Register<ParticleSystem>();
    Templates::Register<SkinnedMeshRenderer>();
    Templates::Register<VideoPlayer>();
    Templates::Register<Vignette>();
    // Formats are registered by file extension, with the dot included, and DescribeModel is handed
    // over as a function to be called later. Another format would need its own line here beside
    // its importer's header.
    Templates::RegisterImporter(".glb", DescribeModel);
}

}  // namespace rumble
