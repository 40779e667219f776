#pragma once

#include "data/progress/ChallengeManager.h"
#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class Group;
class Image;
class ShopDataMotorcycle;
class ShopTagBox;
class Text;

/// Starts a challenge run, resumes one, and pays for one that has ended.
class ChallengePanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback, Callback motorChanged);

    /// The grand prize has become the selected motorcycle.
    Event<> onMotorChanged;

private:
    using State = ChallengeManager::State;

    void OnCreate() override;
    void ResetUI(State state);
    void ResetItem(int index, State state);
    void ResetBigItem(State state);
    void Highlight(Node& item);
    void OnClickChallenge();
    void OnClickGetRewards();
    /// Each returns the gems that it is worth.
    int CollectItem(int index);
    int CollectGrandPrize();
    void HandOverMotorcycle();
    void OnResetState();
    void setButtonsEnabled(bool enabled);

    Child<Node> ccframe{this, "frame"};
    Child<Text> cctimelimit_Text{this, "timelimit"};
    Child<Node> ccgrids{this, "grids"};
    Child<Image> ccbigItem_Image{this, "bigItem"};
    Child<Image> ccbigIcon_Image{this, "bigIcon"};
    Child<Text> ccbigRewards_Text{this, "bigRewards"};
    Child<Node> ccShopTagNode{this, "ShopTagNode"};
    Child<Node> ccselected{this, "selected"};
    Child<CustomButton> ccclose_CustomButton{this, "close"};
    Child<CustomButton> ccchallenge_CustomButton{this, "challenge"};
    Child<Text> ccchallengeFlagCount_Text{this, "challengeFlagCount"};
    Child<CustomButton> cccontinue_CustomButton{this, "continue"};
    Child<CustomButton> ccgetRewards_CustomButton{this, "getRewards"};
    Child<Group> ccrewardShow_Group{this, "rewardShow"};
    Child<Image> ccrewardIcon_Image{this, "rewardIcon"};

    ShopDataMotorcycle* mShopDataMotorcycle = nullptr;
};

}  // namespace rumble
