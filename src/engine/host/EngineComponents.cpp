#include "engine/host/EngineComponents.h"

#include "engine/render/Billboard.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelImporter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/scene/Templates.h"
#include "engine/tween/AutoTween.h"
#include "engine/tween/PathTween.h"

namespace rumble {

void RegisterEngineComponents() {
    Templates::Register<AutoTween>();
    Templates::Register<PathTween>();

    Templates::Register<Billboard>();
    Templates::Register<BlobShadow>();
    Templates::Register<Camera>();
    Templates::Register<LineRenderer>();
    Templates::Register<MeshRenderer>();
    Templates::Register<SkinnedMeshRenderer>();
    Templates::Register<Vignette>();
    Templates::RegisterImporter(".glb", DescribeModel);
}

}  // namespace rumble
