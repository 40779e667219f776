#pragma once

#include "data/tables/Row.h"
#include "engine/core/Error.h"
#include "engine/core/Names.h"
#include "engine/io/Store.h"

namespace rumble {

/// The shop's items of one kind, and the one of them that the player has selected.
template <class Item>
class Shelf {
public:
    using Index = std::map<std::string, Item*, std::less<>>;

    /// A saved selection that is unknown, or not owned, gives way to the first item.
    template <class T>
    Shelf(const Rows<T>& rows, std::string selectionKey) : mSelectionKey(std::move(selectionKey)) {
        for (const Row<T>& row : rows) {
            if (!row) throw Error("the shop lists a row that {} lacks", TypeName<T>());
            Stock(std::make_unique<Item>(row, static_cast<int>(mItems.size())));
        }
        const auto saved = mByKey.find(Store::GetString(mSelectionKey));
        Select(saved != mByKey.end() && saved->second->getted() ? *saved->second : *mItems.at(0));
    }
    Shelf(const Shelf&) = delete;

    const std::vector<Item*>& items() const { return mItems; }
    const Index& byKey() const { return mByKey; }

    Item& selected() const { return *mSelected; }
    void Select(Item& item) {
        mSelected = &item;
        Store::SetString(mSelectionKey, item.key());
    }

    /// What could be bought or tried now, from a position on.
    std::vector<Item*> OnOffer(int firstIndex) const {
        std::vector<Item*> offers;
        for (Item* item : mItems) {
            if (item->index() >= firstIndex && !item->getted() && item->unlock() && !item->activityGet())
                offers.push_back(item);
        }
        return offers;
    }

private:
    void Stock(std::unique_ptr<Item> item) {
        item->onWatchAds.Add([this] { GrantWatchedItems(); });
        mItems.push_back(item.get());
        mByKey.emplace(item->key(), item.get());
        mOwned.push_back(std::move(item));
    }

    void GrantWatchedItems() {
        for (Item* item : mItems) {
            const bool earned = item->getAdsTimes() > 0 && item->watchAdsTimes() >= item->getAdsTimes();
            if (earned && !item->getted()) item->Get("ad");
        }
    }

    std::string mSelectionKey;
    std::vector<std::unique_ptr<Item>> mOwned;
    std::vector<Item*> mItems;
    Index mByKey;
    Item* mSelected = nullptr;
};

}  // namespace rumble
