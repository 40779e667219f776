#include "editor/EditorScene.h"

#include "data/progress/Theme.h"
#include "editor/EditorSceneMapItem.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/text/Text.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/UIEvent.h"
#include "framework/util/VeskUtils.h"
#include "race/map/GameWorldMap.h"

namespace rumble {
namespace {

constexpr float kGlideSeconds = 0.3f;
/// How many segments it takes for the scrollbar to show.
constexpr size_t kScrollableWhenOpened = 2;
constexpr size_t kScrollableWhenEdited = 3;

constexpr float kShadowCameraHeightMetres = 500;
constexpr Vec3 kStraightDown{90, 0, 0};
constexpr int kShadowTexelsAlongRoad = 1024;

float LengthOf(Node& segment) { return static_cast<float>(GameWorldUtils::CalcMapSegmentLength(segment)); }

/// Gives the scene the sky and light of the segment's theme, if the tables know that yet.
void UseSkyOf(const Node& segment) {
    const std::string theme = FilePath(segment.name()).parent_path().filename();
    if (const auto row = ThemeTemplate::Tem(theme)) Theme(row).SetupGlobalEnvironment();
}

}  // namespace

// Not the base's step: the editor has no music, and makes its own shadow map.
void EditorScene::OnCreate() {
    Clock::setScale(1);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveX, 0);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveZ, 0);
    try {
        ListThemes();
        BindControls();
        OpenHandedLevel();
        ResetScrollbar();
        OnMapChanged(*ccMapRoot_GameWorldMap);
    } catch (const std::exception& failure) {
        Log::Error("the editor cannot start: {}", failure.what());
        Run::Quit(EXIT_FAILURE);
    }
}

void EditorScene::BindControls() {
    ccScrollbar_Scrollbar->onValueChanged.Add(this, &EditorScene::OnMapScrollbarValueChanged);
    ccremoveLast_CustomButton->onClick.Add(this, &EditorScene::OnClickRemoveLastMap);
    ccwrite_CustomButton->onClick.Add(this, &EditorScene::OnClickWrite);
    ccopen_CustomButton->onClick.Add(this, &EditorScene::OnClickOpen);
    ccsave_CustomButton->onClick.Add(this, &EditorScene::OnClickSave);
    ccsaveAllLevels_CustomButton->onClick.Add(this, &EditorScene::OnClickSaveAllLevels);
    ccfullscreenEvent_UIEvent->onPointerUp.Add(this, &EditorScene::OnTouchScreenEnd);
}

float EditorScene::endZ() const { return lastZ() + LengthOf(*mMapSegments.back()); }

void EditorScene::OnClickMapItem(EditorSceneMapItem& item) {
    Node& segment = VeskUtils::Instantiate(item.filePath(), &ccMapRoot_GameWorldMap->mapSegmentsNode());
    segment.setName(item.filePath());  // The level's writer takes it from there.
    // The first segment lies behind the start line.
    segment.setLocalPosition({0, 0, mMapSegments.empty() ? -LengthOf(segment) : endZ()});
    mMapSegments.emplace_back(segment);
    ShowEndOfRoad();
    OnMapChanged(*ccMapRoot_GameWorldMap);
}

void EditorScene::OnClickRemoveLastMap() {
    if (!mMapSegments.empty()) {
        mMapSegments.back()->DestroyNow();
        mMapSegments.pop_back();
    }
    ShowEndOfRoad();
    OnMapChanged(*ccMapRoot_GameWorldMap);
}

// The camera glides there if the scrollbar is at its end already. Otherwise the scrollbar's change makes it jump.
void EditorScene::ShowEndOfRoad() {
    if (!mMapSegments.empty()) {
        Tween::KillAll(*ccMainCamera);
        Tween::MoveLocal(*ccMainCamera, Tween::Axis::z, lastZ(), kGlideSeconds).With(Ease::linear);
    }
    ccScrollbar_Scrollbar->node().setActive(mMapSegments.size() >= kScrollableWhenEdited);
    ccScrollbar_Scrollbar->setValue(1);
}

void EditorScene::OnMapScrollbarValueChanged(float value) {
    if (mMapSegments.empty()) return;
    Tween::KillAll(*ccMainCamera);
    Vec3 position = ccMainCamera->localPosition();
    position.z = Lerp(firstZ(), lastZ(), value);
    ccMainCamera->setLocalPosition(position);
}

void EditorScene::ResetScrollbar() {
    const bool scrollable = mMapSegments.size() >= kScrollableWhenOpened;
    ccScrollbar_Scrollbar->node().setActive(scrollable);
    if (!scrollable || lastZ() == firstZ()) return;
    ccScrollbar_Scrollbar->setValue((ccMainCamera->localPosition().z - firstZ()) / (lastZ() - firstZ()));
}

void EditorScene::OnMapChanged(GameWorldMap& worldMap) {
    const int metres = mMapSegments.empty() ? 0 : static_cast<int>(endZ() - firstZ());
    ccmapLength_Text->setText(fmt::format("{} m", metres));
    if (!mMapSegments.empty()) UseSkyOf(*mMapSegments.front());

    // These two are the old texture's only users, so it is back in the pool before the next is taken.
    ccShadowMapCamera_Camera->setTarget(nullptr);
    ShaderGlobals::SetTexture(ShaderGlobals::kShadowMap, nullptr);
    if (HasShadowMapNode(worldMap.mapSegmentsNode())) RenderShadowMap(worldMap.mapSegmentsNode());
}

void EditorScene::RenderShadowMap(Node& road) {
    const Vec3 size = GameWorldUtils::CalcMapSegmentSize(road);
    if (size.z <= 0) return;
    Camera& camera = *ccShadowMapCamera_Camera;
    camera.node().setPosition({0, kShadowCameraHeightMetres, firstZ() + size.z / 2});
    camera.node().setEuler(kStraightDown);
    camera.setOrthographicSize(size.z / 2);

    const int texelsAcross = std::max(1, static_cast<int>(size.x * kShadowTexelsAlongRoad / size.z));
    camera.setTarget(RenderTexture::Temporary({texelsAcross, kShadowTexelsAlongRoad}));
    camera.RenderOnce();
    GameWorldUtils::SetShadowMap(camera.target(), size.x, size.z, firstZ());
}

bool EditorScene::HasShadowMapNode(const Node& root) {
    const int casterLayer = Layers::Named("CustomShadowMap");
    // NOLINTNEXTLINE(readability-use-anyofallof): a node's children are no standard range.
    for (const Node& child : root.children()) {
        if (child.layer() == casterLayer || HasShadowMapNode(child)) return true;
    }
    return false;
}

}  // namespace rumble
