/*
 * Builds one shelf for motorcycles and one for weapons from the configuration, and picks from them
 * what to offer the player. The offers share `Shelf::OnOffer` and differ in where they start and
 * how they choose: the first affordable item, the first one after the selection, or a random one
 * after it. Trial weapons consult the configured list before that random choice.
 */
#include "data/shop/ShopManager.h"

#include "data/GameManager.h"
#include "data/tables/References.h"
#include "engine/core/math/Random.h"

namespace rumble {
namespace {

constexpr std::string_view kTrialWeaponIndexKey = "__trialWeaponIndex__";

// Runs while the shelves' arguments are evaluated, so each row's references are checked before an
// item is built that dereferences them.
template <class T>
const Rows<T>& Complete(const Rows<T>& items) {
    for (const Row<T>& item : Required(items, "the shop")) {
        Required(item->name, item->key);
        Required(item->quality, item->key);
        Required(item->attributeList, item->key);
    }
    return items;  // NOLINT(bugprone-return-const-ref-from-parameter): the rows are a table's
}

template <class Item>
Item* FirstAffordable(const Shelf<Item>& shelf) {
    for (Item* item : shelf.OnOffer(0)) {
        // A price of 0 means that gems do not buy the item, so it must not pass as affordable.
        if (item->getGemPrice() > 0 && item->getGemPrice() <= GameManager::gem()) return item;
    }
    return nullptr;
}

template <class Item>
std::vector<Item*> BetterOffers(const Shelf<Item>& shelf) {
    // Starting one past the selection leaves out the selected item and those before it: with index
    // 2 selected, offers begin at 3.
    return shelf.OnOffer(shelf.selected().index() + 1);
}

template <class Item>
Item* FirstOf(const std::vector<Item*>& items) {
    return items.empty() ? nullptr : items.front();
}

template <class Item>
Item* AnyOf(const std::vector<Item*>& items) {
    return items.empty() ? nullptr : Random::Pick(items);
}

}  // namespace

ShopManager& ShopManager::Instance() {
    static PerRun<ShopManager> sInstance{[] { return ShopManager(); }};
    return *sInstance;
}

ShopManager::ShopManager()
    : mMotorcycles(Complete(GameManager::config().Shop_MotorcycleList), "selected_motorcycle_key"),
      mWeapons(Complete(GameManager::config().Shop_WeaponList), "selected_weapon_key") {}

void ShopManager::setSelectedMotorcycle(ShopDataMotorcycle& motorcycle) { mMotorcycles.Select(motorcycle); }
void ShopManager::setSelectedWeapon(ShopDataWeapon& weapon) { mWeapons.Select(weapon); }

ShopDataMotorcycle* ShopManager::purchasableMotorcycle() const { return FirstAffordable(mMotorcycles); }
ShopDataWeapon* ShopManager::purchasableWeapon() const { return FirstAffordable(mWeapons); }

ShopDataMotorcycle* ShopManager::recommendMotor() const { return FirstOf(BetterOffers(mMotorcycles)); }
ShopDataWeapon* ShopManager::recommendWeapon() const { return FirstOf(BetterOffers(mWeapons)); }

ShopDataMotorcycle* ShopManager::trialMotor() const { return AnyOf(BetterOffers(mMotorcycles)); }

ShopDataWeapon* ShopManager::trialWeapon() const {
    const Rows<WeaponTemplate>& listed = GameManager::config().TrialWeaponList;
    // An index outside the list, such as -1 or one past its end, falls through to the random
    // offer.
    if (const int index = trialWeaponIndex(); index >= 0 && index < std::ssize(listed)) {
        // A trial weapon must also be in the shop's own list, as `at` throws for an unknown key.
        ShopDataWeapon* weapon = weaponDic().at(Required(listed[index], "the trial list")->key);
        // Only ownership and unlocking count here, so a listed weapon may stand before the
        // selected one or be an event's prize.
        if (!weapon->getted() && weapon->unlock()) return weapon;
    }
    return AnyOf(BetterOffers(mWeapons));
}

void ShopManager::Select(ShopData& item) {
    if (auto* weapon = dynamic_cast<ShopDataWeapon*>(&item)) return setSelectedWeapon(*weapon);
    // The reference cast throws `std::bad_cast` for an item that is neither kind.
    setSelectedMotorcycle(dynamic_cast<ShopDataMotorcycle&>(item));
}

int ShopManager::trialWeaponIndex() const { return Store::GetInt(kTrialWeaponIndexKey); }
void ShopManager::setTrialWeaponIndex(int index) { Store::SetInt(kTrialWeaponIndexKey, index); }

}  // namespace rumble
