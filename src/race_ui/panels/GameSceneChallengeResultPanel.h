#pragma once

#include "race_ui/panels/RaceEndPanel.h"

namespace rumble {

class CustomButton;
class Text;

/// Follows a won level of a challenge run. Its button moves the run on, to the next level or home.
class GameSceneChallengeResultPanel final : public RaceEndPanel {
public:
    static void Create(Node& parent);

private:
    void OnCreate() override;
    std::vector<Node*> popupTransforms() const override;

    Child<Node> ccpart1{this, "part1"};
    Child<Text> cctitle_Text{this, "title"};
    Child<Text> ccdesc_Text{this, "desc"};
    Child<CustomButton> ccconfirm_CustomButton{this, "confirm"};
    Child<Text> ccconfirmDesc_Text{this, "confirmDesc"};
};

}  // namespace rumble
