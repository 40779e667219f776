#pragma once

#include "framework/ui/PopupPanel.h"

#include <map>

namespace rumble {

class CustomButton;
class Text;
class TextInput;

/// Takes a gift code. The remote parameters list the codes, and each pays once on a device.
class RedeemBox final : public PopupPanel {
public:
    static bool canRedeem();
    static void Create();

private:
    struct RedeemCode {
        bool isGem = false;
        int count = 0;
    };
    /// By the code in small letters.
    using Codes = std::map<std::string, RedeemCode>;

    /// One faulty entry voids the whole list.
    static Codes ReadCodes();

    void OnCreate() override;
    void OnClickConfirm();

    Child<TextInput> ccInputField_TextInput{this, "InputField"};
    Child<Text> ccPlaceholder_Text{this, "Placeholder"};
    Child<CustomButton> ccconfirm_CustomButton{this, "confirm"};
    Child<CustomButton> cccancel_CustomButton{this, "cancel"};

    Codes mRedeemCodes = ReadCodes();
};

}  // namespace rumble
