#pragma once

#include "data/game/Tracking.h"
#include "race_ui/panels/RaceEndPanel.h"

namespace rumble {

class CustomButton;
class Text;
enum class LevelType;

/// The base of the panels that pay for a won level: the plain reward, or a multiple of it for an advert.
/// After paying, and an interstitial, it hands back to its caller, who removes it.
///
/// The caller's `settle` runs in the frame that pays, for the rest of what the race pays and the level that it
/// clears: a frame's writes are saved whole or not at all, so a kill can neither keep the reward and lose the level
/// nor the other way round.
class PayoutPanel : public RaceEndPanel {
public:
    using Completion = std::function<void(PopupPanel&)>;

protected:
    struct Offer {
        LevelType levelType{};
        int amount = 0;
        int multiple = 0;
        eAdsTag placement{};
        float declineDelaySeconds = 0;
        RaceReport race;
        /// What is reported as paid, apart from the multiple.
        RacePayout payout;
    };

    void Present(Offer offer, Callback settle, Completion callback);
    /// Flies the currency from `source` to the currency box, and credits it.
    virtual void Pay(int amount, const Node& source, std::string_view reason) = 0;
    /// Where the plain reward is pictured.
    virtual const Node& rewardIcon() const = 0;

    Child<Text> cctitle_Text{this, "title"};

private:
    std::vector<Node*> popupTransforms() const override;
    void OnClickGetfree();
    void OnClickNoThanks();
    void GetRewards(int multiple);
    void OnReplayGame();

    Callback mSettle;
    Event<PopupPanel&> onResultCompleted;

    Child<Node> ccpart1{this, "part1"};
    Child<CustomButton> ccgetfree_CustomButton{this, "getfree"};
    Child<Text> ccgetfreeCount_Text{this, "getfreeCount"};
    Child<Text> ccmultiple_Text{this, "multiple"};
    Child<CustomButton> ccnothanks_CustomButton{this, "nothanks"};

    Offer mOffer{};
};

}  // namespace rumble
