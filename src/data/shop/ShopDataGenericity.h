/*
 * Joins a shop item to its typed table row, from which it fills the base's common terms and reads
 * the values of the present level.
 */
#pragma once

#include "data/shop/ShopData.h"

namespace rumble {

/// A shop item with its row `T` and that row's level rows.
template <class T, class Attribute>
class ShopDataGenericity : public ShopData {
public:
    const Row<T>& templateRow() const { return mTemplate; }
    // Levels count from 1 and rows from 0, so level 1 reads row 0. The base keeps the level within
    // the list.
    const Row<Attribute>& attribute() const { return mTemplate->attributeList[level() - 1]; }
    const Row<Attribute>& maxAttribute() const { return mTemplate->attributeList.back(); }

    int upgradeCoinCost() const override { return attribute()->upgradeCoinCost; }

protected:
    ShopDataGenericity(ItemType type, const Row<T>& row, int index)
        : ShopData(type, index, TermsOf(*row)), mTemplate(row) {}

private:
    // Static, because it runs before the base is constructed.
    static Terms TermsOf(const T& row) {
        return {row.key,         row.name->text,  row.icon,
                row.quality,     row.activityGet, row.unlockLevel,
                row.getGemPrice, row.getAdsTimes, static_cast<int>(row.attributeList.size())};
    }

    Row<T> mTemplate;
};

}  // namespace rumble
