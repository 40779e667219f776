#pragma once

#include "framework/ui/PopupPanel.h"

namespace rumble {

class CustomButton;
class ShopDataWeapon;

/// Trades flags for coins, gems or one weapon. It stays open after each trade.
class ActivityExchangePanel final : public PopupPanel {
public:
    static void Create(Node& parent, Callback closeCallback, Callback weaponChanged);

    /// The traded weapon has become the selected one.
    Event<> onWeaponChanged;

private:
    void OnCreate() override;
    void ShowOffers();
    void RefreshExchangeState(int flagCount);
    void OnClickExchangeCoin();
    void OnClickExchangeGem();
    void OnClickExchangeWeapon();

    Child<CustomButton> ccclose_CustomButton{this, "close"};
    Child<CustomButton> ccweaponExchange_CustomButton{this, "weaponExchange"};
    Child<CustomButton> cccoinExchange_CustomButton{this, "coinExchange"};
    Child<CustomButton> ccgemExchange_CustomButton{this, "gemExchange"};
    Child<Node> ccweaponGetted{this, "weaponGetted"};
    Child<Node> cccoinIcon{this, "coinIcon"};
    Child<Node> ccgemIcon{this, "gemIcon"};

    ShopDataWeapon* mShopDataWeapon = nullptr;
};

}  // namespace rumble
