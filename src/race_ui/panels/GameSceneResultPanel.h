#pragma once

#include "race_ui/panels/PayoutPanel.h"

namespace rumble {

/// Closes a won normal level: coins for the place and the knock-outs, and a flag.
class GameSceneResultPanel final : public PayoutPanel {
public:
    /// The winner's `rank` is 0. `gemCount` is only reported.
    static void Create(Node& parent, float gameTime, int continueTimes, int gemCount, int rank, int defeatPlayerCount,
                       Callback settle, Completion callback);

private:
    void ShowTally(int rank, int defeatPlayerCount);
    void ShowAward(int rank);
    void Pay(int amount, const Node& source, std::string_view reason) override;
    const Node& rewardIcon() const override { return *cccoinIcon; }

    Child<Node> ccawards{this, "awards"};
    Child<Text> ccrankInfo_Text{this, "rankInfo"};
    Child<Text> ccrankReward_Text{this, "rankReward"};
    Child<Text> ccdefeatCount_Text{this, "defeatCount"};
    Child<Text> ccdefeatReward_Text{this, "defeatReward"};
    Child<Text> cccoinCount_Text{this, "coinCount"};
    Child<Node> cccoinIcon{this, "coinIcon"};
    Child<Node> ccflagIcon{this, "flagIcon"};
};

}  // namespace rumble
