/*
 * Fills the editor's theme dropdown and segment list from folders on disk. A subfolder of the root
 * is a theme, and a prefab file inside it becomes a row. ListThemes reads the themes once and
 * shows the first; a later choice comes through OnThemeDropdownChanged, and ResetMapList then
 * replaces the rows.
 */
#include "editor/EditorScene.h"
#include "editor/EditorSceneMapItem.h"
#include "engine/core/Error.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"

namespace rumble {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kItemSize{300, 400};

/// The names, without extensions, of the entries that pass the test, in the order of the folder's listing.
template <class Test>
std::vector<std::string> NamesIn(const FilePath& folder, Test wanted) {
    if (!fs::is_directory(folder)) throw Error("there is no folder {}", folder.string());
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (wanted(entry)) names.push_back(entry.path().stem());
    }
    return names;
}

bool IsTheme(const fs::directory_entry& entry) { return entry.is_directory(); }
bool IsSegment(const fs::directory_entry& entry) {
    return entry.is_regular_file() && entry.path().extension() == ".prefab";
}

}  // namespace

FilePath EditorScene::filePathRoot() { return Files::dataFolder() / "Game/Resources/Entities/Map/Segments/"; }

void EditorScene::ListThemes() {
    mThemes = NamesIn(filePathRoot(), IsTheme);
    // The call at the end of this method needs a theme at index 0.
    if (mThemes.empty()) throw Error("there is no theme in {}", filePathRoot().string());
    ccDropdown_Dropdown->setOptions(mThemes);
    ccDropdown_Dropdown->onValueChanged.Add(this, &EditorScene::OnThemeDropdownChanged);
    OnThemeDropdownChanged(0);
}

// The dropdown's options were set from mThemes, so an index means the same entry in both.
void EditorScene::OnThemeDropdownChanged(int index) { ResetMapList(mThemes.at(index)); }

void EditorScene::ResetMapList(const std::string& theme) {
    Rect& content = ccMapScrollView_ScrollView->content();
    for (const Ref<Node>& item : content.node().children().refs()) item->Destroy();

    const std::vector<std::string> segments = NamesIn(filePathRoot() / theme, IsSegment);
    content.setAnchoredPosition({0, 0});
    // One column wide and a row high for each segment: five segments give 300 by 2000.
    content.setSize(kItemSize * Vec2(1, segments.size()));
    for (int row = 0; const std::string& segment : segments) {
        auto& item =
            EditorSceneMapItem::Create(content.node(), fmt::format("Entities/Map/Segments/{}/{}", theme, segment));
        // Rows run downwards, so y falls by 400 a row: 0, -400, -800.
        item.node().Get<Rect>().setAnchoredPosition(kItemSize * Vec2(0, -row++));
        item.onClick.Add(this, &EditorScene::OnClickMapItem);
    }
}

}  // namespace rumble
