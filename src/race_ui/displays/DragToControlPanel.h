#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Image;

/// Dims a race that waits for a touch, and asks for one. There is at most one, and it takes no pointers.
class DragToControlPanel final : public Component {
public:
    /// Also brings back a hint that is fading out.
    static void Show();
    static void Hide();

private:
    void OnCreate() override;
    void Dim();
    void FadeOut();

    Child<Image> ccDragToControlPanel_Image{this};
    Child<Group> ccDragToControlPanel_Group{this};
};

}  // namespace rumble
