/*
 * Declares the garage's lower panel and its two concrete forms. The base class holds the drawing,
 * the buttons and the events for the scene; `ForMotorcycles` and `ForWeapons` slip in the
 * attribute, and the final classes add advert placements and the event text. A scene creates one
 * of them, listens to its events and hands it each item to show.
 */
#pragma once

#include "garage/panels/ItemDisplay.h"
#include "garage/panels/PriceTags.h"

namespace rumble {

class Image;

/// The lower panel of a garage: the quality and strength of the item on show, and what can be done with it.
class ShopItemAttributePanel : public Component, public ItemDisplay {
public:
    // Replaces the item on show and marks the panel for a redraw, so the old picture stands until
    // the next `OnFrame`.
    void setShopData(ShopData& item);
    /// Makes an item the one of its kind for the next race.
    void SelectItem(ShopData& sd);

    Event<> onClickPlay;
    // Raised when gems are short; what to offer then is left to the listener.
    Event<> onGemBuyFailed;
    // Raised once the upgraded item has been selected, after a payment in coins or by advert
    // alike.
    Event<ShopData&> onUpgraded;

protected:
    // Makes the bare prefab only. The final class adds itself to it, as this one is abstract.
    static Node& Instantiate(Node& parent);

    virtual eAdsTag buyAdsTag() const = 0;
    virtual eAdsTag upgradeAdsTag() const = 0;
    virtual std::string_view activityDescriptionKey() const = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void WireButtons();
    void DrawQuality(const QualityTemplate& quality);
    void DrawAttribute();
    void DrawButtons();

    // An item obtained is selected at once, which also asks for the redraw that brings up Play.
    void OnItemGetted(ShopData& sd, std::string_view) { SelectItem(sd); }
    void OnItemUpgraded(ShopData& sd);
    void OnClickUnlock();
    void OnClickPlay();
    void OnClickGemBuy();
    void OnClickAdsBuy();
    void OnClickCoinUpgrade();
    void OnClickAdsUpgrade();

    Child<Image> cctitle_Image{this, "title"};
    Child<Text> ccquality_Text{this, "quality"};
    Child<Node> ccattributes{this, "attributes"};
    Child<Image> ccattrFill_Image{this, "attrFill"};
    Child<Text> ccattrName_Text{this, "attrName"};
    Child<Text> ccattrValue_Text{this, "attrValue"};
    Child<Node> ccbuttons{this, "buttons"};
    Child<CustomButton> ccPlay_CustomButton{this, "Play"};
    Child<CustomButton> ccCoinUpgrade_CustomButton{this, "CoinUpgrade"};
    Child<Text> ccupgradeCoinCount_Text{this, "upgradeCoinCount"};
    Child<CustomButton> ccAdsUpgrade_CustomButton{this, "AdsUpgrade"};
    Child<Node> cclockedNode{this, "lockedNode"};
    Child<Node> cclockIcon{this, "lockIcon"};
    Child<Text> ccunlockDescription_Text{this, "unlockDescription"};
    Child<CustomButton> ccUnlock_CustomButton{this, "Unlock"};
    Child<Node> ccactivityLockNode{this, "activityLockNode"};
    Child<Node> ccactivityLockIcon{this, "activityLockIcon"};
    Child<Text> ccactivityDescription_Text{this, "activityDescription"};

    PriceTags mPrices{this};
    // Null unless the first purchase is still being taught.
    Ref<Node> mGemBuyFingerHint;
    // Starts false, so nothing is drawn until an item has been set.
    bool mIsDataDirty = false;
};

// The attribute functions are already final in `ForMotorcycles`; what is left to fill in here is
// the placements and the event text.
class ShopMotorItemAttributePanel final : public ForMotorcycles<ShopItemAttributePanel> {
public:
    static ShopMotorItemAttributePanel& Create(Node& parent) {
        return Instantiate(parent).Add<ShopMotorItemAttributePanel>();
    }

private:
    eAdsTag buyAdsTag() const override { return eAdsTag::reward_shop_motor; }
    eAdsTag upgradeAdsTag() const override { return eAdsTag::reward_shop_motor_upgrade; }
    std::string_view activityDescriptionKey() const override { return "@7034"; }
};

// Uses the same prefab as the motorcycles' panel, so a change to its nodes affects both garages.
class ShopWeaponItemAttributePanel final : public ForWeapons<ShopItemAttributePanel> {
public:
    static ShopWeaponItemAttributePanel& Create(Node& parent) {
        return Instantiate(parent).Add<ShopWeaponItemAttributePanel>();
    }

private:
    eAdsTag buyAdsTag() const override { return eAdsTag::reward_shop_weapon; }
    eAdsTag upgradeAdsTag() const override { return eAdsTag::reward_shop_weapon_upgrade; }
    std::string_view activityDescriptionKey() const override { return "@7033"; }
};

}  // namespace rumble
