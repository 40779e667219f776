#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;

/// The settings, and the choice between going on and giving up. What either means is its caller's business.
class PausePanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback, Callback gobackCallback);

    /// The panel stays open.
    Event<> onClickMainMenu;

private:
    void OnCreate() override;
    void OnClickMainMenu();

    Child<Node> ccDashboardNode{this, "DashboardNode"};
    Child<CustomButton> cccontinue_CustomButton{this, "continue"};
    Child<CustomButton> ccmainMenu_CustomButton{this, "mainMenu"};
};

}  // namespace rumble
