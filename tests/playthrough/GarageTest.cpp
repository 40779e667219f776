/*
 * Tests shopping in the running game: the two garages, upgrades and recommendations on the home
 * page, and trial offers. GarageTest brings the player home and browses, EachGarageTest repeats
 * its tests for weapons and motorcycles with the figures of a Garage, and TrialTest prepares a
 * level that offers a trial. Values in mOptions have to be set before the launch, while coins and
 * gems can be changed later through GameManager.
 */
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "playtest/ScriptedBridge.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

using enum ScriptedBridge::Adverts;

class GarageTest : public PlayerTest {
protected:
    /// Starts the game and clears the home page of the daily tasks that greet the player.
    void ComeHome(int levelsCleared) {
        mOptions.values["gamePlayTimes"] = levelsCleared;
        Launch();
        Tap("TaskPanel/close");
    }

    // Goes back until the left arrow is gone, which marks the first item, and counts from there,
    // so it works from any position.
    void BrowseTo(const ShopData& item) {
        while (game().IsVisible("leftArrow")) Tap("leftArrow");
        for (int step = 0; step < item.index(); ++step) Tap("rightArrow");
        game().Step();
        ASSERT_TRUE(Shows(item));
    }

    // Compares with the plain name, while an item at its top level is shown as nameMax().
    bool Shows(const ShopData& item) { return game().TextOf("SafeArea/name") == item.name(); }
    bool IsHome() { return game().IsVisible("HomePage/weaponBtn"); }
    MotorcycleHost& host() { return *scene().host(); }

    // A positive distance goes right from 0.05 of the width, a negative one left from 0.95. With a
    // canvas 768 units wide, 600 units end at 0.05 + 0.78 = 0.83, and more than about 690 would
    // leave the screen. The wait lets the item come to rest.
    void Swipe(float canvasUnits) {
        const Vec2 from{canvasUnits > 0 ? 0.05f : 0.95f, 0.65f};
        Drag(from, from + Vec2(canvasUnits / 768, 0));
        game().Wait(0.5);
    }

    /// Leaves time for the advert that the button may play.
    void TapAndWait(std::string_view button) {
        Tap(button);
        game().Wait(0.5);
    }
};

/// What differs between the two garages.
struct Garage {
    std::string scene;
    std::string homeButton;
    std::string stage;
    // The distance in canvas units at which a swipe moves on by one item.
    float stepUnits;
    // A function and not a list, because kGarages is set up before any test has launched a game
    // whose shop could be asked.
    std::vector<ShopData*> (*items)();
};

const Garage kGarages[] = {
    {"WeaponScene", "weaponBtn", "preview", 128,
     [] { return std::vector<ShopData*>(shop().weapons().begin(), shop().weapons().end()); }},
    {"MotorcycleScene", "motorBtn", "MotorRoot", 217,
     [] { return std::vector<ShopData*>(shop().motorcycles().begin(), shop().motorcycles().end()); }},
};

class EachGarageTest : public GarageTest, public testing::WithParamInterface<Garage> {
protected:
    void Visit(int levelsCleared) {
        ComeHome(levelsCleared);
        Enter(GetParam().homeButton);
    }

    // Projects the mesh points of the item on stage to the screen and checks the box around them
    // against the left and right edges and the lower edge of the tags. Screen y grows upwards, and
    // the bottom of the screen is not checked.
    void ExpectItemInFullView() {
        const float tagsBottom = Canvas::ScreenArea(game().Find("ShopTagBox")).min.y;
        Bounds shown;
        for (const MeshRenderer* part : game().Find(GetParam().stage).AllBelow<MeshRenderer>()) {
            for (const Vec3& point : part->MeshPoints())
                shown.Enclose(Camera::main()->WorldToScreen(part->node().PointToWorld(point)));
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_GT(shown.min.x, 0);
        EXPECT_LT(shown.max.x, mOptions.size.x);
        EXPECT_LT(shown.max.y, tagsBottom);
    }
};

INSTANTIATE_TEST_SUITE_P(, EachGarageTest, testing::ValuesIn(kGarages),
                         [](const auto& test) { return test.param.scene; });

TEST_P(EachGarageTest, ASwipeStepsOnceToEitherEndAndLeavingChoosesNothing) {
    mOptions.values["gem"] = 0;
    Visit(8);
    const std::vector<ShopData*> items = GetParam().items();
    Swipe(600);
    // Ten units short of a step, -118 for weapons and -207 for motorcycles, so the item slides
    // back to the middle.
    Swipe(10 - GetParam().stepUnits);
    EXPECT_TRUE(Shows(*items.front()));
    EXPECT_FALSE(game().IsVisible("leftArrow"));
    EXPECT_EQ(game().Find(GetParam().stage).localPosition(), kZero);

    // A swipe of 600 units is longer than four weapon steps of 128 and still moves on by one. The
    // last round swipes at the end of the list, where min keeps the expected item the same.
    for (size_t index = 1; index <= items.size(); ++index) {
        Swipe(-600);
        EXPECT_TRUE(Shows(*items[std::min(index, items.size() - 1)])) << index;
    }
    EXPECT_FALSE(game().IsVisible("rightArrow"));
    Swipe(GetParam().stepUnits + 10);
    EXPECT_TRUE(Shows(*items[items.size() - 2]));

    Enter("goback");
    Enter(GetParam().homeButton);
    EXPECT_TRUE(Shows(*items.front()));
    game().Back();
    AwaitScene();
    EXPECT_TRUE(IsHome());
}

TEST_P(EachGarageTest, LockedItemsSayWhyAndCannotBeBought) {
    // With these gems, a missing buy button is due to the lock and not to the price.
    mOptions.values["gem"] = 9999;
    Visit(8);
    const std::vector<ShopData*> items = GetParam().items();
    BrowseTo(**std::ranges::find_if(items, &ShopData::activityGet));
    EXPECT_TRUE(game().IsVisible("activityDescription"));
    EXPECT_FALSE(game().IsVisible("GemBuy"));

    const ShopData& later = **std::ranges::find_if_not(items, &ShopData::unlock);
    BrowseTo(later);
    // unlockLevel() counts from 0 and the text from 1.
    EXPECT_EQ(game().TextOf("unlockDescription"), GameManager::GetText("@7027", later.unlockLevel() + 1));
    EXPECT_FALSE(game().IsVisible("GemBuy"));
    Enter("Unlock");
    EXPECT_TRUE(IsHome());
}

TEST_P(EachGarageTest, UpgradesByCoinsThenByAdvertsUpToTheTop) {
    mOptions.values["gem"] = 0;
    Visit(8);
    const ShopData& item = *GetParam().items().front();
    // Exactly the price, so the coins end at 0 and further upgrades need adverts. They are set
    // while the page is open, so the item is left and shown again before its button is tapped.
    GameManager::setCoin(item.upgradeCoinCost());
    Tap("rightArrow");
    BrowseTo(item);
    TapAndWait("CoinUpgrade");
    EXPECT_EQ(GameManager::coin(), 0);
    EXPECT_TRUE(game().IsVisible("levelup"));

    // With no advert to play, the tap earns nothing and the level stays at the 2 that the coins
    // bought.
    game().bridge().setAdverts(none);
    TapAndWait("AdsUpgrade");
    EXPECT_EQ(item.level(), 2);

    game().bridge().setAdverts(automatic);
    for (int level = 2; level < item.maxLevel(); ++level) TapAndWait("AdsUpgrade");
    EXPECT_EQ(game().TextOf("SafeArea/name"), item.nameMax());
    EXPECT_FALSE(game().IsVisible("AdsUpgrade") || game().IsVisible("CoinUpgrade"));
}

TEST_P(EachGarageTest, EveryItemAndTextFitsTheNarrowestAndTheWidestScreen) {
    mOptions.scene = GetParam().scene;
    mOptions.values["gamePlayTimes"] = 24;
    using enum Language;
    // exchange returns the old value and flips it, so English runs 411 wide, German 720, French
    // 411 and so on. A language is tested at one width, and adding one to the list changes the
    // width of those after it.
    for (bool narrow = true; Language const language : {English, German, French, Portuguese, Russian, Japanese, Korean,
                                                        ChineseSimplified, ChineseTraditional}) {
        mOptions.language = language;
        // Only China's stores get the simplified texts.
        mOptions.channel = language == ChineseSimplified ? "android_oppo" : "android_googleplay";
        mOptions.size = {std::exchange(narrow, !narrow) ? 411 : 720, 960};
        Launch();
        for (const ShopData* item : GetParam().items()) {
            SCOPED_TRACE(item->name());
            // Relies on the items coming in the order of index(), with the first on show after the
            // launch.
            if (item->index() > 0) game().Tap("rightArrow");
            game().Wait(0.7);
            ExpectTextsToFit();
            ExpectItemInFullView();
        }
    }
}

TEST_F(GarageTest, TheFingersLeadToAFirstWeaponThatIsRacedWithAndKept) {
    ComeHome(5);
    GameManager::setGem(weapon("bat").getGemPrice());
    Enter("weaponBtn");
    EXPECT_TRUE(Shows(weapon("bat")));
    EXPECT_TRUE(game().IsVisible("GemBuy/hand"));
    ExpectFingerBeside("GemBuy");
    TapAndWait("GemBuy");
    EXPECT_EQ(GameManager::gem(), 0);
    EXPECT_TRUE(game().IsVisible("Play/hand"));
    ExpectFingerBeside("Play");
    TapAndWait("AdsUpgrade");
    Enter("Play");
    EXPECT_EQ(host().player()->weaponAttribute()->key, "bat:2");

    // A second launch has to find the purchase and its upgrade in what was stored.
    ComeHome(5);
    EXPECT_EQ(host().player()->weaponAttribute()->key, "bat:2");
    Enter("weaponBtn");
    EXPECT_FALSE(game().IsVisible("Play/hand"));
    EXPECT_FALSE(GameManager::guideFirstBuy());

    BrowseTo(weapon("fist"));
    Enter("Play");
    EXPECT_TRUE(host().player()->bareHanded());
}

TEST_F(GarageTest, OneGemShortLeadsToTheFreeGemsAndBack) {
    ComeHome(5);
    const ShopData& scooter = motor("scooter");
    GameManager::setGem(scooter.getGemPrice() - 1);
    Enter("motorBtn");
    BrowseTo(scooter);
    EXPECT_FALSE(game().IsVisible("GemBuy/hand"));
    // Measured while the button is visible, for a press by position once the offer has hidden it.
    const Area button = Canvas::ScreenArea(game().Find("GemBuy"));
    Tap("GemBuy");
    TapAndWait("GemGetPanel/get");

    // The hidden button is out of reach while the offer is open.
    game().Press((button.min + button.max) / 2.0f / Vec2(mOptions.size));
    game().Release();
    EXPECT_FALSE(scooter.getted());

    Tap("GemGetPanel/close");
    Tap("GemBuy");
    // The player had price - 1 gems plus the reward, so paying the price leaves reward - 1.
    EXPECT_EQ(GameManager::gem(), GameManager::getfreeGemRewardCount() - 1);
    // The purchase itself has selected the scooter, so leaving without Play keeps it.
    Enter("goback");
    EXPECT_EQ(host().attribute().key, "scooter:1");
}

TEST_F(GarageTest, AdvertsCountTowardsEveryItemOfTheirKind) {
    ComeHome(15);
    Enter("motorBtn");
    const ShopData& chopper = motor("chopper");
    BrowseTo(chopper);
    game().bridge().setAdverts(none);
    TapAndWait("AdsBuy");
    game().bridge().setAdverts(automatic);
    for (int watched = 0; watched < chopper.getAdsTimes(); ++watched) {
        EXPECT_EQ(game().TextOf("adsTimes"), fmt::format("{}/{}", watched, chopper.getAdsTimes()));
        // The scooter becomes the player's as soon as the shared count reaches its own number, on
        // the way to the chopper.
        EXPECT_EQ(motor("scooter").getted(), watched >= motor("scooter").getAdsTimes());
        TapAndWait("AdsBuy");
    }
    EXPECT_EQ(&shop().selectedMotorcycle(), &chopper);
    EXPECT_FALSE(weapon("pan").getted());
}

TEST_F(GarageTest, ALateAdvertUpgradesTheItemThatItWasWatchedFor) {
    mOptions.values["gem"] = 0;
    ComeHome(5);
    Enter("weaponBtn");
    game().bridge().setAdverts(manual);
    Tap("AdsUpgrade");
    Tap("rightArrow");
    // The advert was started for the fist, and these messages report it after the page has moved
    // on to the bat.
    for (const char* step : {"Show", "Complete", "Hide"})
        ScriptedBridge::Message(fmt::format("callback_did{}AdWithTag", step));
    game().Wait(0.5);
    EXPECT_EQ(weapon("fist").level(), 2);
    EXPECT_EQ(weapon("bat").level(), 1);
}

TEST_F(GarageTest, TheHomePageUpgradesToTheTopAndThenRecommends) {
    ComeHome(5);
    const ShopData& fist = weapon("fist");
    GameManager::setCoin(fist.upgradeCoinCost());
    // One gem short of the bat, so that buying it further down first leads to the free gems.
    GameManager::setGem(weapon("bat").getGemPrice() - 1);
    game().Until("GameAttributePanel/weapon/hand");
    TapAndWait("GameAttributePanel/weapon");
    EXPECT_EQ(GameManager::coin(), 0);
    EXPECT_FALSE(game().IsVisible("GameAttributePanel/hand"));
    for (int level = 2; level < fist.maxLevel(); ++level) TapAndWait("GameAttributePanel/weapon");
    EXPECT_EQ(host().player()->weaponAttribute(), weapon("fist").maxAttribute().get());

    // At the top level the same button opens a recommendation in place of an upgrade.
    Tap("GameAttributePanel/weapon");
    Tap("ItemChangePanel/close");
    EXPECT_TRUE(host().player()->bareHanded());
    Tap("GameAttributePanel/weapon");
    Tap("ItemChangePanel/GemBuy");
    TapAndWait("GemGetPanel/get");
    TapAndWait("GemGetPanel/close");
    ExpectTextsToFit();
    TapAndWait("ItemChangePanel/GemBuy");
    EXPECT_EQ(host().player()->weaponAttribute()->key, "bat:1");
    EXPECT_TRUE(IsHome());
}

TEST_F(GarageTest, ARecommendedMotorcycleIsWonByAdvertsUntilNothingIsLeftToRecommend) {
    // Replaces all stored values, so it has to come before ComeHome adds its own. At level 99
    // neither motorcycle can be upgraded: the button recommends at once, and once the scooter is
    // won it has nothing left to offer.
    mOptions.values = {{"motorscramblerlevel", 99}, {"motorscooterlevel", 99}};
    ComeHome(5);
    Tap("GameAttributePanel/motor");
    for (int watched = 0; watched < motor("scooter").getAdsTimes(); ++watched) TapAndWait("ItemChangePanel/AdsBuy");
    EXPECT_EQ(host().templateRow().key, "scooter");
    TapAndWait("GameAttributePanel/motor");
    EXPECT_EQ(game().TextOf("tips/Text"), GameManager::GetText("@2021"));
}

/// The sixth level offers a trial, and is a short empty road.
class TrialTest : public GarageTest {
protected:
    void ComeToTheOffer(std::string_view kind) {
        Shorten("coast_06");
        // The third column takes the kind of item on trial, "weapon" or "motor".
        mAssets.PutRow("LevelTemplate", fmt::format("coast_06,normal,{},5,,,,Levels/coast_06,,", kind));
        mOptions.values["gem"] = 0;
        ComeHome(5);
        // A run's first home page offers no trial.
        Enter("weaponBtn");
        Enter("goback");
        game().Wait(1.2);
        ExpectTextsToFit();
    }

    void WinAndTakeTheResult() {
        ASSERT_EQ(Race(game(), 60, RidingStyle::still).state, RaceOutcome::State::won);
        // The daily tasks may come up before the result, so the wait ends at either panel and the
        // tasks are closed first.
        game().WaitFor([&] { return game().IsVisible("GameSceneResultPanel") || game().IsVisible("TaskPanel"); }, 15);
        if (game().IsVisible("TaskPanel")) Tap("TaskPanel/close");
        Tap("GameSceneResultPanel/nothanks");
        game().Until("TrialPanel/get");
    }
};

TEST_F(TrialTest, AFreeTrialIsRacedAtTheTopLevelAndLeadsToTheGarage) {
    ComeToTheOffer("weapon");
    EXPECT_FALSE(game().IsVisible("TrialPanel/close"));
    EXPECT_TRUE(game().IsVisible("TrialPanel/trial/hand"));
    ExpectFingerBeside("TrialPanel/trial");
    Tap("TrialPanel/trial");
    // A tap on the upgrade button during the trial leaves the bat's own level at 1.
    TapAndWait("GameAttributePanel/weapon");
    EXPECT_EQ(weapon("bat").level(), 1);
    EXPECT_EQ(host().player()->weaponAttribute(), weapon("bat").maxAttribute().get());

    WinAndTakeTheResult();
    game().Until("TrialPanel/get/hand", 2);
    ExpectFingerBeside("TrialPanel/get");
    Enter("TrialPanel/get");
    EXPECT_TRUE(Shows(weapon("bat")));
    EXPECT_FALSE(weapon("bat").getted() || GameManager::guideFirstTrialGet());
}

TEST_F(TrialTest, AnAdvertTrialNeedsItsAdvertAndMayBeLeftAtThat) {
    // Counts the first trial as done, so this one costs an advert and its panel can be closed.
    mOptions.values["guideFirstTrialGet"] = 1;
    ComeToTheOffer("motor");
    game().bridge().setAdverts(none);
    TapAndWait("TrialPanel/trialAds");
    game().bridge().setAdverts(automatic);
    TapAndWait("TrialPanel/trialAds");
    EXPECT_EQ(&host().attribute(), motor("scooter").maxAttribute().get());

    WinAndTakeTheResult();
    EXPECT_FALSE(game().IsVisible("TrialPanel/hand"));
    Enter("TrialPanel/close");
    // Nothing of the trial is kept: the player is back on the scrambler.
    EXPECT_EQ(host().templateRow().key, "scrambler");
}

}  // namespace
}  // namespace rumble
