#pragma once

#include "data/shop/Shelf.h"
#include "data/shop/ShopDataMotorcycle.h"
#include "data/shop/ShopDataWeapon.h"

namespace rumble {

/// Every item of the shop, the player's selection, and what to offer him next. An offer may be null.
class ShopManager {
public:
    static ShopManager& Instance();

    const std::vector<ShopDataMotorcycle*>& motorcycles() const { return mMotorcycles.items(); }
    const std::vector<ShopDataWeapon*>& weapons() const { return mWeapons.items(); }
    /// By their rows' keys.
    const Shelf<ShopDataMotorcycle>::Index& motorcycleDic() const { return mMotorcycles.byKey(); }
    const Shelf<ShopDataWeapon>::Index& weaponDic() const { return mWeapons.byKey(); }

    ShopDataMotorcycle& selectedMotorcycle() const { return mMotorcycles.selected(); }
    ShopDataWeapon& selectedWeapon() const { return mWeapons.selected(); }
    void setSelectedMotorcycle(ShopDataMotorcycle& motorcycle);
    void setSelectedWeapon(ShopDataWeapon& weapon);
    /// The one of those two that suits the item.
    void Select(ShopData& item);

    /// The first item that the player's gems would buy now.
    ShopDataMotorcycle* purchasableMotorcycle() const;
    ShopDataWeapon* purchasableWeapon() const;

    /// The first item after the selected one that is unlocked, not owned and no event's prize.
    ShopDataMotorcycle* recommendMotor() const;
    ShopDataWeapon* recommendWeapon() const;

    /// Any such item, drawn anew at each call. The configuration's trial weapons come first.
    ShopDataMotorcycle* trialMotor() const;
    ShopDataWeapon* trialWeapon() const;
    /// The position in the configuration's list of trial weapons.
    int trialWeaponIndex() const;
    void setTrialWeaponIndex(int index);

private:
    ShopManager();

    Shelf<ShopDataMotorcycle> mMotorcycles;
    Shelf<ShopDataWeapon> mWeapons;
};

}  // namespace rumble
