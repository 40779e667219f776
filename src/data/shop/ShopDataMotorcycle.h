/*
 * Ties the generic shop item to the motorcycle rows and their level rows, with `motor` as its
 * kind.
 */
#pragma once

#include "data/shop/ShopDataGenericity.h"
#include "data/tables/items/MotorcycleTemplate.h"

namespace rumble {

class ShopDataMotorcycle final : public ShopDataGenericity<MotorcycleTemplate, MotorcycleAttributeTemplate> {
public:
    ShopDataMotorcycle(const Row<MotorcycleTemplate>& row, int index)
        : ShopDataGenericity(ItemType::motor, row, index) {}
};

}  // namespace rumble
