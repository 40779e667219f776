#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class Image;
class Text;

/// Shows what a code is worth, and pays it at the press of its button.
class RewardBox final : public PopupPanel {
public:
    enum class RewardType { coin, gem };

    static void Create(RewardType type, int count);

private:
    void OnCreate() override;
    void Init(RewardType type, int count);
    void OnClickGet();

    Child<Image> ccicon_Image{this, "icon"};
    Child<Text> cccount_Text{this, "count"};
    Child<CustomButton> ccget_CustomButton{this, "get"};

    RewardType mType = RewardType::coin;
    int mRewardCount = 0;
};

}  // namespace rumble
