#pragma once

#include "garage/panels/ItemOfferPanel.h"

namespace rumble {

/// Offers an item for one race, or to keep after that race. It only reports the player's choice.
class TrialPanel : public ItemOfferPanel {
public:
    enum class State {
        /// Free, and not to be declined.
        trial,
        /// In return for an advert.
        trialAds,
        /// Go and obtain it. The panel outlasts the choice, until the opener's next scene replaces it.
        get,
    };

    /// The panel of the item's kind.
    static TrialPanel& Create(Node& parent, ShopData& item, State state);

    State state() const { return mState; }
    void setState(State state);
    void setShopData(ShopData& item);

    /// With `isClose`: true when the player declined.
    Event<bool> onCallback;

protected:
    void OnCreate() override;

private:
    void OnClickClose() { Completed(true); }
    void OnClickGet() { Completed(false); }
    void OnClickTrial() { Completed(false); }
    void OnClickAdsTrial();
    void Completed(bool isClose);

    Child<CustomButton> cctrial_CustomButton{this, "trial"};
    Child<CustomButton> cctrialAds_CustomButton{this, "trialAds"};
    Child<CustomButton> ccget_CustomButton{this, "get"};

    State mState = State::get;
};

class MotorTrialPanel final : public ForMotorcycles<TrialPanel> {
public:
    static MotorTrialPanel& Create(Node& parent);

private:
    eAdsTag adsTag() const override { return eAdsTag::reward_trial_motor; }
};

class WeaponTrialPanel final : public ForWeapons<TrialPanel> {
public:
    static WeaponTrialPanel& Create(Node& parent);

private:
    eAdsTag adsTag() const override { return eAdsTag::reward_trial_weapon; }
};

}  // namespace rumble
