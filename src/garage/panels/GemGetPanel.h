#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class Text;

/// Offers gems for a rewarded advert when a purchase falls short. Stays open after paying.
class GemGetPanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback);

private:
    void OnCreate() override;
    void OnClickGet();

    Child<Node> ccgemIcon{this, "gemIcon"};
    Child<Text> ccgemCount_Text{this, "gemCount"};
    Child<CustomButton> ccget_CustomButton{this, "get"};
    Child<CustomButton> ccclose_CustomButton{this, "close"};
};

}  // namespace rumble
