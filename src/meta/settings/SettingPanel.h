#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class Rect;

/// The home page's settings, with the legal texts, the gift codes and the hidden way to the test panel.
class SettingPanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback);

private:
    void OnCreate() override;
    void OnRefreshUI();
    void OnClickVersion();
    void OnShowCheating();
    void OnClickRedeem();

    Child<Rect> ccframe_Rect{this, "frame"};
    Child<Node> ccDashboardNode{this, "DashboardNode"};
    Child<Node> ccagreement{this, "agreement"};
    Child<CustomButton> ccclose_CustomButton{this, "close"};
    Child<CustomButton> ccversion_CustomButton{this, "version"};
    Child<CustomButton> ccuser_CustomButton{this, "user"};
    Child<CustomButton> ccprivacy_CustomButton{this, "privacy"};
    Child<CustomButton> ccredeem_CustomButton{this, "redeem"};

    int mClickVersionTimes = 0;
};

}  // namespace rumble
