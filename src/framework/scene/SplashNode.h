#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Rect;
class Text;

/// The logos at start-up, followed by a health notice in the stores that require one.
class SplashNode final : public Component {
public:
    /// Calls `done` once, when the splash has been up for long enough.
    void Show(Callback done);

private:
    void ShowHealthTips(Callback done);

    Child<Group> cclogoNode_Group{this, "logoNode"};
    Child<Node> ccquessaLogo{this, "quessaLogo"};
    Child<Rect> cccindralLogo_Rect{this, "cindralLogo"};
    Child<Text> cchealthTips_Text{this, "healthTips"};
};

}  // namespace rumble
