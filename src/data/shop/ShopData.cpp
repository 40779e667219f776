/*
 * Restores an item's ownership and level from the store, and writes each change back before
 * announcing it through an event. Listeners can therefore read the new state from the item or from
 * the store. Tracking follows the event when an item is obtained or upgraded.
 */
#include "data/shop/ShopData.h"

#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/io/Store.h"

#include <algorithm>

namespace rumble {
namespace {

std::string LevelKey(const ShopData& item) { return item.id() + "level"; }
std::string AdvertsKey(const ShopData& item) { return fmt::format("{}WatchAdsTimes", EnumName(item.type())); }

}  // namespace

// `mId` is built from `key()`, which reads `mTerms`, so `mTerms` must stay declared before `mId`.
ShopData::ShopData(ItemType type, int index, Terms terms)
    : mType(type), mIndex(index), mTerms(std::move(terms)), mId(fmt::format("{}{}", EnumName(type), key())) {
    // Checked first because the clamp below needs an upper bound of at least 1.
    if (maxLevel() < 1) throw Error("{} has no levels", mId);
    mLevel = std::clamp(Store::GetInt(LevelKey(*this), 1), 1, maxLevel());
    // An item priced in neither gems nor adverts counts as owned without any stored mark.
    const bool free = getGemPrice() == 0 && getAdsTimes() == 0;
    mGetted = free || Store::GetInt(mId) == 1;
}

std::string ShopData::name() const {
    return isMaxLevel() ? nameMax() : NameWith(GameManager::GetText("@2014", mLevel));
}
std::string ShopData::nameMax() const { return NameWith(GameManager::GetText("@2013")); }

std::string ShopData::NameWith(std::string_view levelLabel) const {
    return fmt::format("{}<size=32> ({})</size>", mTerms.title, levelLabel);
}

bool ShopData::unlock() const { return ThemeManager::Instance().playTimes() >= unlockLevel(); }

void ShopData::Get(std::string_view method) {
    Store::SetInt(mId, 1);
    mGetted = true;
    onGetted(*this, method);
    GameManager::TrackGetEqu(mType, key(), *quality(), method);
}

int ShopData::watchAdsTimes() const { return Store::GetInt(AdvertsKey(*this)); }
void ShopData::setWatchAdsTimes(int times) { Store::SetInt(AdvertsKey(*this), times); }

void ShopData::WatchAds() {
    // The count must be stored before the event, since the shelf's handler reads it to decide
    // which items have been earned.
    setWatchAdsTimes(watchAdsTimes() + 1);
    onWatchAds();
}

void ShopData::Upgrade(std::string_view site) {
    if (isMaxLevel()) return;
    // Raised before the event and the tracking, so both see the new level.
    Store::SetInt(LevelKey(*this), ++mLevel);
    onUpgraded(*this);
    GameManager::Track("gt_equ_growup", {{"type", "upgrade"},
                                         {"equ_id", key()},
                                         {"equ_position", mType},
                                         {"equ_qua", quality()->level},
                                         {"equ_lev", mLevel},
                                         {"site", site}});
}

}  // namespace rumble
