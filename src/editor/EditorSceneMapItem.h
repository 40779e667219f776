#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Camera;
class RawImage;
class ScrollRectDrag;
class Text;

/// One road segment in the editor's list: its name under a tilted preview.
class EditorSceneMapItem final : public Component {
public:
    static EditorSceneMapItem& Create(Node& parent, std::string path);

    Event<EditorSceneMapItem&> onClick;

    /// The resource path of the segment's template.
    const std::string& filePath() const { return mFilePath; }
    void setFilePath(std::string path) { mFilePath = std::move(path); }

private:
    void Init(std::string path);
    void BuildPreview();
    void PhotographPreview();
    void OnClick() { onClick(*this); }

    Child<ScrollRectDrag> ccEditorSceneMapItem_ScrollRectDrag{this};
    Child<Text> ccname_Text{this, "name"};
    Child<Node> ccmapNode{this, "mapNode"};
    Child<Camera> ccpreviewCamera_Camera{this, "previewCamera"};
    Child<RawImage> ccpreview_RawImage{this, "preview"};

    std::string mFilePath;
};

}  // namespace rumble
