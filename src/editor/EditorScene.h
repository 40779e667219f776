#pragma once

#include "engine/core/files/Files.h"
#include "engine/scene/Child.h"
#include "framework/scene/SceneBase.h"

namespace rumble {

class Camera;
class CustomButton;
class Dropdown;
class EditorSceneMapItem;
class GameWorldMap;
class ScrollView;
class Scrollbar;
class Text;
class UIEvent;
struct PointerEvent;

/// Lays out a level's road from the segment templates of the data folder. The map itself is never started.
/// Without segments to offer, or with a level that cannot be built, it says why and ends the run.
class EditorScene final : public SceneBase {
public:
    /// Has the editor, when it next starts, write to `file`, and open the level in it if it exists.
    static void HandOver(const FilePath& file);
    /// Creates or replaces the file in one step. A failure throws, and leaves the old file whole.
    static void SaveLevelData2Disk(const Json& levelData, const FilePath& diskPath);
    /// Holds a folder of segment templates for each theme.
    static FilePath filePathRoot();

    Page page() const override { return Page::EditorScene; }

private:
    void OnCreate() override;
    void BindControls();

    // The list: EditorSceneList.cpp.
    void ListThemes();
    void OnThemeDropdownChanged(int index);
    void ResetMapList(const std::string& theme);

    // The road: EditorScene.cpp.
    void OnClickMapItem(EditorSceneMapItem& item);
    void OnClickRemoveLastMap();
    void ShowEndOfRoad();
    void OnMapScrollbarValueChanged(float value);
    void ResetScrollbar();
    void OnMapChanged(GameWorldMap& worldMap);
    void RenderShadowMap(Node& road);
    static bool HasShadowMapNode(const Node& root);
    float firstZ() const { return mMapSegments.front()->localPosition().z; }
    float lastZ() const { return mMapSegments.back()->localPosition().z; }
    /// Where the last segment ends.
    float endZ() const;

    // The file: EditorSceneFile.cpp.
    void OpenHandedLevel();
    void OnClickWrite();
    Json LevelToWrite();

    // These controls have no work yet, and the scene hides their buttons.
    void OnClickOpen() {}
    void OnClickSave() {}
    void OnClickSaveAllLevels() {}
    void OnTouchScreenEnd(const PointerEvent&) {}

    Child<UIEvent> ccfullscreenEvent_UIEvent{this, "fullscreenEvent"};
    Child<ScrollView> ccMapScrollView_ScrollView{this, "MapScrollView"};
    Child<Dropdown> ccDropdown_Dropdown{this, "Dropdown"};
    Child<Scrollbar> ccScrollbar_Scrollbar{this, "Scrollbar"};
    Child<CustomButton> ccremoveLast_CustomButton{this, "removeLast"};
    Child<CustomButton> ccwrite_CustomButton{this, "write"};
    Child<CustomButton> ccsave_CustomButton{this, "save"};
    Child<CustomButton> ccopen_CustomButton{this, "open"};
    Child<CustomButton> ccsaveAllLevels_CustomButton{this, "saveAllLevels"};
    Child<Text> ccmapLength_Text{this, "mapLength"};
    Child<Node> ccMainCamera{this, "MainCamera"};
    Child<Camera> ccShadowMapCamera_Camera{this, "ShadowMapCamera"};
    Child<GameWorldMap> ccMapRoot_GameWorldMap{this, "MapRoot"};

    std::vector<std::string> mThemes;
    /// From the start of the road to its end.
    std::vector<Ref<Node>> mMapSegments;
};

}  // namespace rumble
