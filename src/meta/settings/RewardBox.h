#pragma once

#include "framework/ui/PopupPanel.h"

#include <string>

namespace rumble {

class CustomButton;
class Image;
class Text;

/// Shows what a code is worth, and pays it at the press of its button.
class RewardBox final : public PopupPanel {
public:
    enum class RewardType { coin, gem };

    /// `usedKey` marks the code as used in the store; it is set in the frame that pays, and a code so marked pays
    /// nothing.
    static void Create(RewardType type, int count, std::string usedKey);

private:
    void OnCreate() override;
    void Init(RewardType type, int count, std::string usedKey);
    void OnClickGet();

    Child<Image> ccicon_Image{this, "icon"};
    Child<Text> cccount_Text{this, "count"};
    Child<CustomButton> ccget_CustomButton{this, "get"};

    RewardType mType = RewardType::coin;
    int mRewardCount = 0;
    std::string mUsedKey;
};

}  // namespace rumble
