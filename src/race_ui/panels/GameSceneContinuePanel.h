#pragma once

#include "race_ui/panels/RaceEndPanel.h"

namespace rumble {

class CustomButton;
class Image;
class Rect;
class Text;

/// Offers a revive for ten real seconds: free the first time, then for an advert. Otherwise it reloads the scene.
class GameSceneContinuePanel final : public RaceEndPanel {
public:
    /// `coinRewardCount` is what is at stake, and `beSlain` says that a rider dealt the blow.
    /// `trackCallback` hears every decision; `continueCallback` follows it for a revive.
    static GameSceneContinuePanel& Create(Node& parent, int coinRewardCount, bool beSlain,
                                          DecisionCallback continueCallback, DecisionCallback trackCallback);

private:
    void OnCreate() override;
    std::vector<Node*> popupTransforms() const override;
    void ShowStake(int coinRewardCount);
    void ShowCause(bool beSlain);
    void RunCountdown();
    void StopCountdown();
    void OnClickContinue();
    void OnClickNoThanks() { GiveUp("nothanks"); }
    void OnCountDownOver() { GiveUp("autoskip"); }
    void Revive(std::string_view behavior);
    void GiveUp(std::string_view behavior);

    Event<std::string_view> onContinue;
    Event<std::string_view> onTrack;

    Child<Node> ccpart1{this, "part1"};
    Child<Text> cctitle_Text{this, "title"};
    Child<Text> ccdesc_Text{this, "desc"};
    Child<Node> cccoinCollect{this, "coinCollect"};
    Child<Text> cccoinCount_Text{this, "coinCount"};
    Child<Image> cccountDownValue_Image{this, "countDownValue"};
    Child<CustomButton> cccontinue_CustomButton{this, "continue"};
    Child<Text> cccontinueText_Text{this, "continueText"};
    Child<Node> ccadsIcon{this, "adsIcon"};
    Child<CustomButton> ccnothanks_CustomButton{this, "nothanks"};
};

}  // namespace rumble
