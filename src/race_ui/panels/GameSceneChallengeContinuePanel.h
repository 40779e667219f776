#pragma once

#include "race_ui/panels/RaceEndPanel.h"

namespace rumble {

class CustomButton;
class Text;

/// Follows a wreck in a challenge run: one of the run's continues for an advert, or the run's end.
class GameSceneChallengeContinuePanel final : public RaceEndPanel {
public:
    /// `trackCallback` hears every decision; for a revive it follows `continueCallback`.
    static GameSceneChallengeContinuePanel& Create(Node& parent, Callback continueCallback,
                                                   DecisionCallback trackCallback);

private:
    void OnCreate() override;
    void OfferContinue(int remaining);
    void OnClickContinue();
    void OnClickEndChallenge();

    Event<> onContinue;
    Event<std::string_view> onTrack;

    Child<Text> cclevel_Text{this, "level"};
    Child<Node> ccLevelsInfoNode{this, "LevelsInfoNode"};
    Child<Node> cccontinueNode{this, "continueNode"};
    Child<Text> ccchallengeTimes_Text{this, "challengeTimes"};
    Child<CustomButton> cccontinue_CustomButton{this, "continue"};
    Child<CustomButton> ccnothanks_CustomButton{this, "nothanks"};
    Child<CustomButton> ccendChallenge_CustomButton{this, "endChallenge"};
};

}  // namespace rumble
