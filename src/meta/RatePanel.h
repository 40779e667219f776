#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

/// Asks whether the player likes the game. The only way out is to answer.
class RatePanel final : public PopupPanel {
public:
    static void Create(Event<bool>::Handler chooseCallback);

    /// True for "like".
    Event<bool> onChoose;

private:
    void OnCreate() override;
    void OnClickLike() { Choose(true); }
    void OnClickUnlike() { Choose(false); }
    void Choose(bool liked);
};

}  // namespace rumble
