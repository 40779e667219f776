#include "editor/EditorSceneMapItem.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/ScrollRectDrag.h"
#include "framework/util/VeskUtils.h"

namespace rumble {
namespace {

constexpr float kPreviewTiltDegrees = -45;
/// More than a small window shows, which smooths the edges.
constexpr float kPreviewTexelsPerUnit = 1.25f;

}  // namespace

EditorSceneMapItem& EditorSceneMapItem::Create(Node& parent, std::string path) {
    auto& item = VeskUtils::Instantiate("UI/Prefabs/EditorScene/EditorSceneMapItem", &parent).Add<EditorSceneMapItem>();
    item.Init(std::move(path));
    return item;
}

void EditorSceneMapItem::Init(std::string path) {
    setFilePath(std::move(path));
    BuildPreview();
    PhotographPreview();
    node().setName(mFilePath.substr(mFilePath.rfind('/') + 1));
    ccname_Text->setText(node().name());
    ccEditorSceneMapItem_ScrollRectDrag->onClick.Add(this, &EditorSceneMapItem::OnClick);
}

void EditorSceneMapItem::BuildPreview() {
    const Placement tilted{.rotation = FromEuler({kPreviewTiltDegrees, 0, 0})};
    Node& preview = VeskUtils::Instantiate(mFilePath, &*ccmapNode, tilted);
    preview.setName("segment");  // The item itself bears the segment's name.
    for (RigidBody* body : preview.AllBelow<RigidBody>()) body->Destroy();
    VeskUtils::SetAllRenderersLayer(preview, "Preview");
}

// The list's mask cuts pictures but not meshes, so the item shows a picture of its preview.
void EditorSceneMapItem::PhotographPreview() {
    const Vec2 size = ccpreview_RawImage->node().Get<Rect>().size();
    const auto picture = RenderTexture::Temporary(IVec2(size * kPreviewTexelsPerUnit));
    ccpreview_RawImage->setTexture(picture);
    ccpreviewCamera_Camera->setTarget(picture);
    ccpreviewCamera_Camera->RenderOnce();
}

}  // namespace rumble
