#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

/// The base of the panels that follow a wreck or a win. Each takes exactly one decision, whatever
/// is tapped afterwards and however late an advert answers.
class RaceEndPanel : public PopupPanel {
protected:
    /// What a revive panel tells the race scene: "noads", "ads", "nothanks" or "autoskip".
    using DecisionCallback = std::function<void(std::string_view behavior)>;

    /// Also fills the texts that need no values.
    void OnCreate() override;

    /// Disables every button and answers true, unless a decision was taken before.
    [[nodiscard]] bool Decide();
    /// Plays a rewarded advert. One that is watched is the decision; one that fails leaves the panel open.
    void DecideByAdvert(
        eAdsTag placement, Callback watched, Callback failed = [] {});

private:
    bool mDecided = false;
};

}  // namespace rumble
