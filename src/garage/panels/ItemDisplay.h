#pragma once

#include "data/GameManager.h"
#include "data/shop/ShopDataMotorcycle.h"
#include "data/shop/ShopDataWeapon.h"
#include "engine/core/math/Math.h"

namespace rumble {

inline Color ColorOf(const QualityTemplate& quality) { return ColorFromBytes(quality.R, quality.G, quality.B); }

/// The part of a panel that shows one shop item with its attribute: a motorcycle's or a weapon's strength.
class ItemDisplay {
public:
    /// Throws until an item is set.
    ShopData& shopData() const { return *mShopData; }

protected:
    ~ItemDisplay() = default;

    virtual std::string_view attributeNameKey() const = 0;
    /// The value that fills the bar.
    virtual float attributeMaxValue() const = 0;
    /// At the item's present level.
    virtual float attributeValue() const = 0;

    float attributeShare() const { return attributeValue() / attributeMaxValue(); }
    std::string attributeLabel() const { return Format("{0:0.#}", attributeValue()); }

    Ref<ShopData> mShopData;
};

/// Makes an `ItemDisplay` one for motorcycles.
template <std::derived_from<ItemDisplay> Panel>
class ForMotorcycles : public Panel {
    std::string_view attributeNameKey() const final { return "@8001"; }
    float attributeMaxValue() const final { return GameManager::config().Motor_attribute_max; }
    float attributeValue() const final {
        return dynamic_cast<ShopDataMotorcycle&>(this->shopData()).attribute()->refValue;
    }
};

/// Makes an `ItemDisplay` one for weapons.
template <std::derived_from<ItemDisplay> Panel>
class ForWeapons : public Panel {
    std::string_view attributeNameKey() const final { return "@7001"; }
    float attributeMaxValue() const final { return GameManager::config().Weapon_attribute_max; }
    float attributeValue() const final { return dynamic_cast<ShopDataWeapon&>(this->shopData()).attribute()->refValue; }
};

}  // namespace rumble
