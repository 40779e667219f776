#pragma once

#include "garage/panels/ItemOfferPanel.h"
#include "garage/panels/PriceTags.h"

namespace rumble {

/// Offers an item for gems or adverts on the spot. It equips nothing: when it has closed,
/// the opener looks whether the item is owned.
class ItemChangePanel : public ItemOfferPanel {
public:
    void setShopData(ShopData& item);

protected:
    void OnCreate() override;

    virtual std::string_view descriptionKey() const = 0;

private:
    void OnClickGemBuy();
    void OnClickAdsBuy();
    void OfferFreeGems();

    Child<Text> ccdescription_Text{this, "description"};
    PriceTags mPrices{this};
};

class MotorChangePanel final : public ForMotorcycles<ItemChangePanel> {
public:
    static void Create(ShopDataMotorcycle& sdm, Node& parent, Callback closeCallback);

private:
    std::string_view descriptionKey() const override { return "@2019"; }
    eAdsTag adsTag() const override { return eAdsTag::reward_change_motor; }
};

class WeaponChangePanel final : public ForWeapons<ItemChangePanel> {
public:
    static void Create(ShopDataWeapon& sdw, Node& parent, Callback closeCallback);

private:
    std::string_view descriptionKey() const override { return "@2018"; }
    eAdsTag adsTag() const override { return eAdsTag::reward_change_weapon; }
};

}  // namespace rumble
