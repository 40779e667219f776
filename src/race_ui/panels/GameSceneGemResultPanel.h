#pragma once

#include "race_ui/panels/PayoutPanel.h"

namespace rumble {

struct LevelTemplate;

/// Closes a won bonus or boss level, which pays gems alone.
class GameSceneGemResultPanel final : public PayoutPanel {
public:
    static void Create(Node& parent, const LevelTemplate& level, int continueTimes, float gameTime, int gemCount,
                       Callback settle, Completion callback);

private:
    void Pay(int amount, const Node& source, std::string_view reason) override;
    const Node& rewardIcon() const override { return *ccgemIcon; }

    Child<Text> ccgemCount_Text{this, "gemCount"};
    Child<Node> ccgemIcon{this, "gemIcon"};
};

}  // namespace rumble
