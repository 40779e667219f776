#pragma once

#include "engine/scene/Child.h"
#include "framework/platform/PlatformTypes.h"

namespace rumble {

class CustomButton;
class Text;

/// Offers gems for the platform's check of the player's age, or gives notice of a limit on playing time,
/// which cannot be dismissed. There is at most one, above every scene.
class RealNameDialog final : public Component {
public:
    static void Show();
    /// Does nothing for a report that sets no limit yet.
    static void AntiAddictionNotified(const AntiAddictionResultModel& report);

private:
    static RealNameDialog& Open();
    static void Close();
    static void OnClickVerify();
    static void OnAnswer(RealNameVerifiedResult result);

    void OnCreate() override;
    /// With a notice, or without one as the offer.
    void Reinitialize(const std::optional<std::string>& notice);

    Child<Text> cctitle_Text{this, "title"};
    Child<Text> cctips_Text{this, "tips"};
    Child<Node> ccrewardNode{this, "rewardNode"};
    Child<Text> ccgemCount_Text{this, "gemCount"};
    Child<CustomButton> ccclose_CustomButton{this, "close"};
    Child<CustomButton> ccverify_CustomButton{this, "verify"};
    Child<CustomButton> ccquitApp_CustomButton{this, "quitApp"};
};

}  // namespace rumble
