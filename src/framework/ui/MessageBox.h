#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class CustomButton;
class Rect;
class Text;

/// A long text to scroll through, with one button to dismiss it.
class MessageBox final : public Component {
public:
    static void Create(std::string description);
    void SetContent(std::string description);

private:
    void OnCreate() override;

    Child<CustomButton> ccconfirm_CustomButton{this, "confirm"};
    Child<Rect> ccContent_Rect{this, "Content"};
    Child<Text> ccText_Text{this, "Text"};
};

}  // namespace rumble
