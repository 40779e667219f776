#pragma once

#include "data/tables/Row.h"

namespace rumble {

/// The shop's items of one kind, and the one of them that the player has selected.
template <class Item>
class Shelf {
public:
    using Index = std::map<std::string, Item*, std::less<>>;

    /// A saved selection that is unknown, or not owned, gives way to the first item.
    template <class T>
    Shelf(const Rows<T>& rows, std::string selectionKey);

    const std::vector<Item*>& items() const { return mItems; }
    const Index& byKey() const { return mByKey; }

    Item& selected() const { return *mSelected; }
    void Select(Item& item);

    Item* purchasable() const;
    /// What comes after the selected item and could be bought next.
    std::vector<Item*> prospects() const;

private:
    void Stock(std::unique_ptr<Item> item);
    void GrantWatchedItems();

    std::string mSelectionKey;
    std::vector<std::unique_ptr<Item>> mOwned;
    std::vector<Item*> mItems;
    Index mByKey;
    Item* mSelected = nullptr;
};

}  // namespace rumble
