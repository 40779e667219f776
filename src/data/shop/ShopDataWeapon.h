/*
 * Ties the generic shop item to the weapon rows and their level rows, with `weapon` as its kind.
 */
#pragma once

#include "data/shop/ShopDataGenericity.h"
#include "data/tables/items/WeaponTemplate.h"

namespace rumble {

class ShopDataWeapon final : public ShopDataGenericity<WeaponTemplate, WeaponAttributeTemplate> {
public:
    ShopDataWeapon(const Row<WeaponTemplate>& row, int index) : ShopDataGenericity(ItemType::weapon, row, index) {}
};

}  // namespace rumble
