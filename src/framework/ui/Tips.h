#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Rect;
class Text;

/// The one toast. A new message takes over the one on show and restarts its time.
class Tips final : public Component {
public:
    /// `posY` only places a new toast.
    static void Show(std::string_view text, float posY = 500, int fontSize = 32, float seconds = 2);

private:
    static Tips& SlideIn(float posY);
    void Present(std::string_view text, int fontSize, float seconds);

    Child<Rect> ccTips_Rect{this};
    Child<Group> ccTips_Group{this};
    Child<Text> ccText_Text{this, "Text"};
};

}  // namespace rumble
