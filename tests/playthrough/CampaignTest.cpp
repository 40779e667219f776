/*
 * Plays a career and challenge levels with a scripted rider, to check that the shipped levels can
 * be won and yet ask something of the player. One test plays the levels in order and spends
 * between races what it has earned. Two others jump to a given point with equipment made up by
 * EquipmentAfter. The limits are judged on seeded races, so a change to levels, prices or riders
 * can move the results across them.
 */
#include "data/progress/ThemeManager.h"
#include "playtest/ScriptedBridge.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

using enum RaceOutcome::State;

constexpr int kLevelCount = 40;
constexpr int kMostAttempts = 3;

/// Plays the levels that ship, and so tests their balance.
class CampaignTest : public PlayerTest {
protected:
    /// `--gtest_random_seed=N` plays other races, to tell a sound balance from a lucky one.
    CampaignTest() { mOptions.seed += static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)); }

    static const LevelTemplate& level() { return *ThemeManager::Instance().currentLevel(); }

    /// Buys what the gems allow and upgrades while the coins last. Returns what was bought.
    std::string GoShopping() {
        std::vector<std::string> bought;
        // An item with a lower index than the selected one is passed over. Purchases come before
        // upgrades, so the coins go to what is selected afterwards.
        const auto buy = [&](std::string_view garage, const ShopData* item, const ShopData& selected) {
            if (!item || item->index() < selected.index() || !game().IsVisible(garage)) return;
            Enter(garage);
            Tap("GemBuy");
            Enter("Play");
            DismissPopups();
            bought.push_back(item->key());
        };
        buy("motorBtn", shop().purchasableMotorcycle(), shop().selectedMotorcycle());
        buy("weaponBtn", shop().purchasableWeapon(), shop().selectedWeapon());

        const auto upgrade = [&](std::string_view button, const ShopData& item) {
            if (!game().IsVisible(fmt::format("{}/coin", button))) return false;
            Tap(button);
            bought.push_back(fmt::format("{} {}", item.key(), item.level()));
            return true;
        };
        // The weapon has its turn when the motorcycle cannot be upgraded by coins, and after each
        // success the motorcycle is tried first again. The loop ends when neither button shows a
        // coin.
        while (upgrade("GameAttributePanel/motor", shop().selectedMotorcycle()) ||
               upgrade("GameAttributePanel/weapon", shop().selectedWeapon())) {
        }
        return fmt::format("{}", fmt::join(bought, ", "));
    }

    /// What the career below has about then.
    static Store::Values EquipmentAfter(int levelsCleared) {
        constexpr std::pair<const char*, const char*> kByTheme[] = {
            {"scrambler", "bat"}, {"scooter", "pan"}, {"dirtbike", "broom"}, {"sportbike", "wrench"}};
        // Takes 0 to 39: ten levels bring the next pair, and two levels one more upgrade. After 27
        // levels that is row 2, dirtbike and broom, at level 1 + 7 / 2 = 4. A count of 40 would
        // run past the table.
        const auto [motor, weapon] = kByTheme[levelsCleared / 10];
        const int level = 1 + levelsCleared % 10 / 2;
        return {{"selected_motorcycle_key", motor},          {"selected_weapon_key", weapon},
                {fmt::format("motor{}", motor), 1},          {fmt::format("weapon{}", weapon), 1},
                {fmt::format("motor{}level", motor), level}, {fmt::format("weapon{}level", weapon), level}};
    }
};

// What it prints is the table of docs/content.md.
TEST_F(CampaignTest, ACareerWithoutAdvertsClearsEveryLevel) {
    Launch();
    game().bridge().setAdverts(ScriptedBridge::Adverts::none);
    int kills = 0;
    int shoppingTrips = 0;
    for (int number = 1; number <= kLevelCount; ++number) {
        // Fetched before the race, as a win moves the current level on.
        const LevelTemplate& row = level();
        DismissPopups();
        const std::string bought = GoShopping();
        // Read after shopping, so the printed gains are earnings alone, those of lost attempts
        // included.
        const int coins = GameManager::coin();
        const int gems = GameManager::gem();
        int attempts = 1;
        RaceOutcome race = RaceToTheEnd();
        for (; race.state != won && attempts < kMostAttempts; ++attempts) {
            DismissPopups();
            race = RaceToTheEnd();
        }
        fmt::print("| {} | {} | {:.0f} | {} | {} | {} | {} | {} | {} |\n", number, EnumName(row.type), race.seconds,
                   attempts, race.rank + 1, race.kills, GameManager::coin() - coins, GameManager::gem() - gems, bought);
        ASSERT_EQ(race.state, won) << row.key;
        EXPECT_TRUE(row.type != LevelType::normal || (race.seconds >= 30 && race.seconds <= 60)) << row.key;
        kills += race.kills;
        shoppingTrips += !bought.empty();
    }
    // 80 kills over the last race of each of the 40 levels, and something bought before at least
    // 16 of them.
    EXPECT_GE(kills, 2 * kLevelCount);
    EXPECT_GE(shoppingTrips, kLevelCount * 2 / 5);
}

TEST_F(CampaignTest, EveryChallengeLevelIsWonWithMidCareerEquipment) {
    for (int index = 0; index < 9; ++index) {
        // From a level 2 scooter for the first challenge (12 cleared) to a level 4 sportbike for
        // the ninth (36 cleared).
        Store::Values values = EquipmentAfter(12 + 3 * index);
        values.insert({{"isChallenging", 1}, {"challengeLevelIndex", index}, {"remainingChallengeTimes", 3}});
        Arrive(8, std::move(values));
        Tap("challengeBtn");
        Enter("ChallengePanel/continue");
        RaceOutcome race = Race(game(), 180);
        for (int continues = 0; race.state == wrecked && continues < 2; ++continues) {
            Tap("GameSceneChallengeContinuePanel/continue");
            game().Until("DragToControlPanel");
            race = Race(game(), 180);
        }
        EXPECT_EQ(race.state, won) << "challenge level " << index + 1;
    }
}

TEST_F(CampaignTest, AFingerHeldStillWinsTheFirstLevel) {
    int wins = 0;
    // Overwrites the seed from the constructor, so the random seed flag has no effect here.
    for (mOptions.seed = 1; mOptions.seed <= 10; ++mOptions.seed) {
        Launch();
        wins += Race(game(), 120, RidingStyle::still).state == won;
    }
    fmt::print("won on {} seeds of 10\n", wins);
    EXPECT_GE(wins, 9);
}

TEST_F(CampaignTest, AFingerHeldStillSeldomComesFirstLaterOn) {
    int raced = 0;
    int firsts = 0;
    for (int cleared = 3; cleared < kLevelCount; ++cleared) {
        Arrive(cleared, EquipmentAfter(cleared));
        if (level().type != LevelType::normal) continue;
        const RaceOutcome race = Race(game(), 120, RidingStyle::still);
        ++raced;
        firsts += race.state == won && race.rank == 0;
    }
    fmt::print("first on {} levels of {}\n", firsts, raced);
    // Multiplying avoids rounding: of 30 races at most 9 may be firsts. With no race at all 0 < 0
    // fails, so the test cannot pass without racing.
    EXPECT_LT(3 * firsts, raced);
}

}  // namespace
}  // namespace rumble
