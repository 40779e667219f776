#pragma once

#include "data/shop/ItemType.h"
#include "data/tables/items/QualityTemplate.h"
#include "engine/core/Event.h"

namespace rumble {

/// A motorcycle or weapon as the player has it. It lives for the run, and charges for nothing:
/// the caller takes the gems or coins.
class ShopData : public Object {
public:
    using ItemType = rumble::ItemType;

    /// With the way it was obtained.
    Event<ShopData&, std::string_view> onGetted;
    Event<ShopData&> onUpgraded;
    Event<> onWatchAds;

    ItemType type() const { return mType; }
    /// The position in its shop list.
    int index() const { return mIndex; }
    /// The kind and the key, which prefix what is saved of it.
    const std::string& id() const { return mId; }
    const std::string& key() const { return mTerms.key; }
    const std::string& icon() const { return mTerms.icon; }
    const Row<QualityTemplate>& quality() const { return mTerms.quality; }

    /// The name with the present level, and with the highest, in size markup.
    std::string name() const;
    std::string nameMax() const;

    /// Won in an event, never bought.
    bool activityGet() const { return mTerms.activityGet; }
    int unlockLevel() const { return mTerms.unlockLevel; }
    /// Whether enough levels are cleared to obtain it.
    bool unlock() const;
    /// 0 where it is not to be had that way.
    int getGemPrice() const { return mTerms.getGemPrice; }
    int getAdsTimes() const { return mTerms.getAdsTimes; }
    bool getted() const { return mGetted; }
    void Get(std::string_view method);

    /// Adverts watched for all items of this kind together.
    int watchAdsTimes() const;
    void setWatchAdsTimes(int times);
    void WatchAds();

    /// From 1.
    int level() const { return mLevel; }
    int maxLevel() const { return mTerms.maxLevel; }
    bool isMaxLevel() const { return mLevel == maxLevel(); }
    virtual int upgradeCoinCost() const = 0;
    void Upgrade(std::string_view site);

protected:
    /// What the rows of both kinds have in common.
    struct Terms {
        std::string key;
        std::string title;
        std::string icon;
        Row<QualityTemplate> quality;
        bool activityGet;
        int unlockLevel;
        int getGemPrice;
        int getAdsTimes;
        int maxLevel;
    };

    ShopData(ItemType type, int index, Terms terms);

private:
    std::string NameWith(std::string_view levelLabel) const;

    ItemType mType;
    int mIndex;
    Terms mTerms;
    std::string mId;
    bool mGetted = false;
    int mLevel = 1;
};

}  // namespace rumble
