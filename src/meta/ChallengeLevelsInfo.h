#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Image;
class Text;

/// The challenge run as a strip of dots: the levels cleared, the one being played, and the last one's prize.
class ChallengeLevelsInfo final : public Component {
public:
    /// Shows the run as it stands now, and does not follow it.
    static ChallengeLevelsInfo& Create(Node& parent);

    /// Crosses out the current level.
    void MarkDeath();

private:
    void OnCreate() override;
    void ShowPrize(bool atStake);
    Node& dot(int levelIndex) const { return node().children()[levelIndex]; }

    Child<Image> ccchallengeRewardIcon_Image{this, "challengeRewardIcon"};
    Child<Text> ccdeathMark_Text{this, "deathMark"};
};

}  // namespace rumble
