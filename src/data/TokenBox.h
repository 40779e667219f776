#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;
class Text;

/// Shows the player's coins, gems and flags. There is at most one.
class TokenBox final : public Component {
public:
    /// The box that exists, wherever it is, or else a new one under `parent`.
    static TokenBox& Create(Node& parent);
    /// Null when there is none.
    static TokenBox* instance();

    /// A hidden box keeps counting.
    void Show();
    void Hide();

    /// Where flying currency lands.
    Child<Node> cccoinIcon{this, "coinIcon"};
    Child<Node> ccgemIcon{this, "gemIcon"};
    Child<Node> ccflagIcon{this, "flagIcon"};

private:
    void OnCreate() override;
    void OnCoinChanged(int count);
    void OnGemChanged(int count);
    void OnFlagChanged(int count);

    Child<Group> ccTokenBox_Group{this};
    Child<Text> cccoinCount_Text{this, "coinCount"};
    Child<Text> ccgemCount_Text{this, "gemCount"};
    Child<Text> ccflagCount_Text{this, "flagCount"};
    Child<Node> ccflag{this, "flag"};
};

}  // namespace rumble
