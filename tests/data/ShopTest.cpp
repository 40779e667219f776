/*
 * Checks the shop's weapons and motorcycles: owning, upgrading and selecting them, paying with
 * gems or adverts, and what the shop offers or lends for trial. The fixture replaces the weapon
 * table with known terms and relaunches, so each test starts from the same stock. Ownership,
 * levels and advert counts go through Store, which is why some tests relaunch in between or write
 * broken values there first.
 */
#include "ProfileTest.h"
#include "TableText.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopManager.h"

#include <set>

namespace rumble {
namespace {

using testing::ElementsAre;

/// Keeps the shipped weapons' keys, which the configuration lists, but sets their terms.
class ShopTest : public ProfileTest {
protected:
    ShopTest() {
        // Event prize, unlock level, remark, gems, adverts.
        const std::map<std::string, std::string> terms{{"fist", "false|0||0|0"},    {"bat", "false|0||0|2"},
                                                       {"pan", "false|0||300|3"},   {"pistol", "false|0||200|0"},
                                                       {"broom", "false|1||100|0"}, {"mallet", "true|0||1|0"}};
        std::vector<std::string> rows;
        // Walks the shipped list so that each weapon it names still has a row in the new table.
        // Weapons without terms above are locked until level 99, which keeps them out of the
        // offers.
        for (const Row<WeaponTemplate>& row : GameManager::config().Shop_WeaponList) {
            // The three attributes at the end give each weapon three levels, the last being the
            // maximum.
            rows.push_back(fmt::format("{}|weapon.bat|rare|{}||||punch|stick|||||||bat:1,bat:2,bat:3", row->key,
                                       terms.contains(row->key) ? terms.at(row->key) : "false|99||1|0"));
        }
        AddResource("WeaponTemplate.txt", TableText(rows));
        Relaunch();
    }

    static ShopManager& shop() { return ShopManager::Instance(); }
    // Throws std::out_of_range for an unknown key, so a mistyped key fails the test at once.
    static ShopDataWeapon& Weapon(const std::string& key) { return *shop().weaponDic().at(key); }
};

TEST_F(ShopTest, ItemsLevelsAndSelectionsSurviveARestart) {
    EXPECT_TRUE(Weapon("fist").getted());
    EXPECT_FALSE(Weapon("pan").getted());
    Weapon("pan").Get("gem");
    Weapon("pan").Upgrade("shop");
    shop().setSelectedWeapon(Weapon("pan"));
    shop().motorcycles().back()->Get("challenge");
    shop().setSelectedMotorcycle(*shop().motorcycles().back());
    Relaunch();
    EXPECT_EQ(&shop().selectedWeapon(), &Weapon("pan"));
    EXPECT_EQ(&shop().selectedMotorcycle(), shop().motorcycles().back());
    // One upgrade from level 1 gives level 2 and so the second attribute, whose index counted from
    // zero is 1.
    EXPECT_EQ(Weapon("pan").attribute()->key, "bat:2");
    EXPECT_EQ(Weapon("pan").name(), "Baseball Bat<size=32> (Lv.2)</size>");
    EXPECT_EQ(GameManager::GetAttributeIndex(*Weapon("pan").templateRow(), *Weapon("pan").attribute()), 1);
}

TEST_F(ShopTest, UpgradesAreReportedAndEndAtTheLastLevel) {
    Weapon("pan").Get("gem");
    // Two upgrades reach level 3, and the third has no effect. It sends no event either: the list
    // below ends with the one for level 3.
    for (int upgrade = 0; upgrade < 3; ++upgrade) Weapon("pan").Upgrade("homepage");
    EXPECT_EQ(Weapon("pan").attribute(), Weapon("pan").maxAttribute());
    EXPECT_EQ(Weapon("pan").name(), "Baseball Bat<size=32> (MAX)</size>");
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("gt_get_equ equ_id pan equ_position weapon equ_qua 2 equ_lev 1 method gem",
                    "gt_equ_growup type upgrade equ_id pan equ_position weapon equ_qua 2 equ_lev 2 site homepage",
                    testing::HasSubstr("equ_lev 3")));
}

TEST_F(ShopTest, WhatTheTablesNoLongerAllowIsRepaired) {
    // Levels outside 1 to 3 are brought to the nearest end: 9 becomes 3 and -1 becomes 1.
    Store::SetInt("weaponpanlevel", 9);
    Store::SetInt("weaponbatlevel", -1);
    // The pan exists but is not owned, and the unicycle is in no table. Each selection falls back
    // to an item the player can use.
    Store::SetString("selected_weapon_key", "pan");
    Store::SetString("selected_motorcycle_key", "unicycle");
    EXPECT_EQ(Weapon("pan").level(), 3);
    EXPECT_EQ(Weapon("bat").level(), 1);
    EXPECT_EQ(shop().selectedWeapon().key(), "fist");
    // Reads Store itself: the saved key is replaced too, not just the selection in memory.
    EXPECT_EQ(Store::GetString("selected_motorcycle_key"), shop().motorcycles().front()->key());
}

TEST_F(ShopTest, AdvertsCountForEveryItemOfTheirKind) {
    // All weapons share one count of adverts, which survives the relaunch. Two views win the bat,
    // which asks for 2, and the third wins the pan.
    Weapon("pan").WatchAds();
    Relaunch();
    Weapon("pan").WatchAds();
    EXPECT_TRUE(Weapon("bat").getted());
    EXPECT_FALSE(Weapon("pan").getted());
    Weapon("pan").WatchAds();
    EXPECT_TRUE(Weapon("pan").getted());
    // An advert price of 0 means that the weapon can't be had for adverts, not that it is free.
    EXPECT_FALSE(Weapon("pistol").getted());
    EXPECT_EQ(shop().motorcycles().front()->watchAdsTimes(), 0);
}

TEST_F(ShopTest, OffersSkipWhatIsOwnedLockedTooDearOrAPrize) {
    // Exactly the price is enough for the pistol. The pan costs 300, the broom is locked until one
    // level is cleared, and the mallet is cheap but an event prize.
    GameManager::setGem(200);
    EXPECT_EQ(shop().purchasableWeapon(), &Weapon("pistol"));
    GameManager::setGem(199);
    EXPECT_EQ(shop().purchasableWeapon(), nullptr);
    // Clearing a level unlocks the broom, which costs 100 and so fits into the 199 gems.
    ThemeManager::Instance().CompleteGame();
    EXPECT_EQ(shop().purchasableWeapon(), &Weapon("broom"));

    Weapon("pistol").Get("gem");
    shop().setSelectedWeapon(Weapon("pan"));
    EXPECT_EQ(shop().recommendWeapon(), &Weapon("broom"));
    shop().setSelectedWeapon(Weapon("broom"));
    EXPECT_EQ(shop().recommendWeapon(), nullptr);
}

TEST_F(ShopTest, TheListedTrialWeaponComesFirstAndThenAnyBetterOne) {
    // Collects the keys from 50 random draws. If three weapons are equally likely, the chance of
    // missing one is about 1 in 200 million. The set sorts the keys, so the expected lists are in
    // alphabetical order.
    const auto drawn = [] {
        std::set<std::string> keys;
        for (int draw = 0; draw < 50; ++draw) keys.insert(shop().trialWeapon()->key());
        return keys;
    };
    EXPECT_THAT(drawn(), ElementsAre("bat"));
    // Past the end of the trial list, the draw is made among the weapons not owned, neither locked
    // nor prizes.
    shop().setTrialWeaponIndex(99);
    EXPECT_THAT(drawn(), ElementsAre("bat", "pan", "pistol"));
    shop().setTrialWeaponIndex(0);
    // Once the listed weapon is owned it is passed over, and the draw goes to the others.
    Weapon("bat").Get("ad");
    EXPECT_THAT(drawn(), ElementsAre("pan", "pistol"));
}

}  // namespace
}  // namespace rumble
