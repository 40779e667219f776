/*
 * Checks the panels around a race: the revive, the result with its payments and analytics, and the
 * room for signs and texts. `Wreck` and `Win` prepare a level, race it and stop when the panel
 * appears; the test then waits, taps or answers adverts through the scripted bridge.
 * `LeavesWithin` and `AwaitScene` follow the change of scene, after which balances and events are
 * compared. The later tests measure colours and boxes on the screen, frame by frame or look by
 * look.
 */
#include "data/progress/ThemeManager.h"
#include "engine/core/time/Clock.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/scene/LoadingScene.h"
#include "playtest/ScriptedBridge.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using enum ScriptedBridge::Adverts;

/// Matches an analytics event that has this parameter.
auto Has(std::string_view name, const auto& value) { return HasSubstr(fmt::format("#%#{}#%#{}#%#", name, value)); }

class RacePanelsTest : public PlayerTest {
protected:
    /// Rides the first level into a bus, and stops in the frame that offers the revive.
    void Wreck(bool reviveIsFree) {
        Shorten("coast_01", true);
        Arrive(0, {{"__firstContinue", reviveIsFree ? 1 : 0}});
        ASSERT_EQ(Race(game(), 30, RidingStyle::still).state, RaceOutcome::State::wrecked);
        // The panel has just come up when this returns, so the seconds a test waits afterwards are
        // those of the countdown.
        game().Until("GameSceneContinuePanel");
    }

    /// Wins the first level without rivals, past a number of gems, with an urgent task that pays 7 for two.
    void Win(int gemsOnTheRoad) {
        Json level = Files::ReadJson(Files::ShippedFolder() / "Game/Resources/Levels/coast_01.json");
        Json& elements = level["MapElements"] = Json::array();
        // Runs one past the gems, and the last element is the finish. One gem lies at 60 with the
        // finish at 90; without gems the finish itself is at 60.
        for (int index = 0; index <= gemsOnTheRoad; ++index) {
            const std::string kind = index < gemsOnTheRoad ? "Treasure/gem" : "Terminal/finish";
            elements.push_back(
                {{"path", "Entities/MapElement/" + kind}, {"px", 0.0}, {"py", 0.9}, {"pz", 60.0 + 30 * index}});
        }
        mAssets.Put("Levels/coast_01.json", level.dump());
        mAssets.PutRow("UrgentTaskTemplate", "twoGems,task_gem,task.gem,7,gem,2");
        mAssets.PutRow("LevelTemplate", "coast_01,normal,empty,0,,twoGems,,Levels/coast_01,,");
        // Starting from nothing, the balances after the race are exactly what it paid.
        Arrive(0, {{"coin", 0}, {"gem", 0}});
        ASSERT_EQ(Race(game(), 30, RidingStyle::still).state, RaceOutcome::State::won);
        game().Until("GameSceneResultPanel");
    }

    /// The parameters of each such event since the last look.
    std::vector<std::string> TakeEvents(std::string_view name) {
        std::vector<std::string> events;
        for (const Json& call : game().bridge().TakeCallsAsJson()) {
            // Separators are added at both ends so that `Has` matches whole fields, even the first
            // and the last: a search for "percentage" does not find "percentage_desc".
            if (call["method"] == "AnalyticsCustom" && call["args"][0] == name)
                events.push_back(fmt::format("#%#{}#%#", call["args"][1].get<std::string>()));
        }
        return events;
    }

    // Plays the advert's messages in order, with a frame after each: shown, then completed or not,
    // then hidden.
    void AnswerAdvert(bool watched) {
        for (const char* step : {"Show", watched ? "Complete" : "FailToComplete", "Hide"}) {
            ScriptedBridge::Message(fmt::format("callback_did{}AdWithTag", step));
            game().Step();
        }
    }

    // A false answer has used up all the seconds, so consecutive calls add up: false for 9.5 and
    // then true for 1 places the leaving between 9.5 and 10.5.
    bool LeavesWithin(double seconds) { return game().WaitFor(LoadingScene::Loading, seconds); }
};

TEST_F(RacePanelsTest, TheReviveRunsOutAfterTenRealSecondsAndAFreeOneIsKeptForNextTime) {
    Wreck(true);
    EXPECT_FALSE(LeavesWithin(9.5));
    // Game time stands still here, so the countdown must be running on real time.
    EXPECT_EQ(Clock::scale(), 0);
    EXPECT_FALSE(game().CanTap("GameSceneContinuePanel/nothanks"));
    EXPECT_TRUE(LeavesWithin(1));
    EXPECT_THAT(TakeEvents("gt_end_play"), ElementsAre(AllOf(Has("behavior", "autoskip"), Has("deathType", "car"))));
    // Letting the offer run out does not use up the free revive.
    EXPECT_EQ(Store::GetInt("__firstContinue"), 1);
}

TEST_F(RacePanelsTest, TheCountdownGoesOnFromWhereItWasAfterAStallOrTimeOutOfFocus) {
    Wreck(true);
    // Four seconds are spent before the interruptions. The scene must then stay for 5.5 more and
    // leave within the next one, so the 15 and 20 seconds between hardly count.
    game().Wait(4);
    game().runtime().Step(15);  // a locked phone or a stopped process
    game().Focus(false);
    game().Wait(20);
    game().Focus(true);
    EXPECT_FALSE(LeavesWithin(5.5));
    EXPECT_TRUE(LeavesWithin(1));
}

TEST_F(RacePanelsTest, TheCountdownWaitsForAnAdvertAndGoesOnFromThereIfItFails) {
    Wreck(false);
    // The advert now stays open until the test answers it.
    game().bridge().setAdverts(manual);
    // Six of ten seconds are gone when the advert opens. The 15 under it must not count, so after
    // the failure about four remain: more than 3, less than 4.5.
    game().Wait(6);
    Tap("GameSceneContinuePanel/continue");
    EXPECT_FALSE(LeavesWithin(15));
    game().bridge().setAdverts(none);
    AnswerAdvert(false);
    EXPECT_FALSE(LeavesWithin(3));
    EXPECT_TRUE(LeavesWithin(1.5));
}

TEST_F(RacePanelsTest, DecliningInTheLastMomentIsTheOnlyDecision) {
    Wreck(false);
    // So close to the end, the countdown could run out while the scene is leaving. The single
    // event with "nothanks" shows that it did not decide a second time.
    game().Wait(9.8);
    game().Tap("GameSceneContinuePanel/nothanks");
    AwaitScene();
    EXPECT_THAT(TakeEvents("gt_end_play"), ElementsAre(Has("behavior", "nothanks")));
}

TEST_F(RacePanelsTest, OnlyAWatchedAdvertMultipliesTheCoinsAndItPaysWhatWasShown) {
    Win(0);
    const int plain = GameManager::GetRewards(0, 0);
    const int shown = std::stoi(game().TextOf("GameSceneResultPanel/getfreeCount"));
    EXPECT_GE(shown, 2 * plain);
    // The label must agree with the amounts: with 50 plain and 150 shown, it reads "x3".
    EXPECT_EQ(game().TextOf("GameSceneResultPanel/multiple"), fmt::format("x{}", shown / plain));
    game().bridge().setAdverts(manual);
    Tap("GameSceneResultPanel/getfree");
    AnswerAdvert(false);
    // The failed advert pays nothing and leaves the panel open for another try.
    EXPECT_EQ(GameManager::coin(), 0);

    game().bridge().setAdverts(automatic);
    Tap("GameSceneResultPanel/getfree");
    game().Wait(0.5);
    TapAny({"GameSceneResultPanel/nothanks"});
    AwaitScene();
    // `shown` was read before the first try, so the failed advert must not have changed the amount
    // either.
    EXPECT_EQ(GameManager::coin(), shown);
    EXPECT_EQ(GameManager::flag(), 1);
    EXPECT_EQ(ThemeManager::Instance().playTimes(), 1);
    EXPECT_THAT(TakeEvents("gt_end_play"),
                ElementsAre(AllOf(Has("multipleCoin", shown / plain), Has("levelEndCoin", plain))));
}

TEST_F(RacePanelsTest, AnUrgentTaskPaysOnlyWhenDoneCountsNoFurtherAndIsReportedEitherWay) {
    struct Case {
        int gemsOnTheRoad, paid;
        std::string_view result, percentage, progress;
    };
    // One gem of two is half the task and pays nothing. Of three gems the third is not counted, so
    // progress stays at "2/2" and the pay is 7.
    for (const Case& race : {Case{1, 0, "fail", "0.5", "1/2"}, Case{3, 7, "success", "1", "2/2"}}) {
        Win(race.gemsOnTheRoad);
        EXPECT_THAT(TakeEvents("gt_urgent_task"),
                    ElementsAre(AllOf(Has("result", race.result), Has("percentage", race.percentage),
                                      Has("percentage_desc", race.progress))));
        // Paid with the result, as the level is cleared.
        EXPECT_EQ(GameManager::gem(), 0);
        Tap("GameSceneResultPanel/nothanks");
        AwaitScene();
        // Exactly 0 or 7: the gems picked up on the road count for the task but do not show in
        // this balance.
        EXPECT_EQ(GameManager::gem(), race.paid);
    }
}

/// How far apart two colours are to the eye, from 1 (the same) to 21 (black and white).
float Contrast(const Color& one, const Color& other) {
    const auto luminance = [](const Color& color) {
        // Undoes the sRGB curve, as the weights below hold for linear light only.
        const auto linear = [](float value) {
            return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        };
        // The weights add up to 1, so black gives 0 and white gives 1.
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
    // White on black gives 1.05 / 0.05 = 21. The added 0.05 also keeps black from dividing by
    // zero, and sorting first makes the order of the arguments irrelevant.
    return (light + 0.05f) / (dark + 0.05f);
}

TEST_F(RacePanelsTest, TheLevelTipReadsThroughoutItsFlashAndKeepsClearOfTheHeart) {
    // What large letters need against their ground.
    constexpr float kReadable = 3;
    Arrive(8);
    Race(game(), 0.1, RidingStyle::still);
    const Image& banner = game().Find("gameTipsNode").Get<Image>();
    const Text& tip = game().Find("gameTips").Get<Text>();
    ASSERT_FALSE(tip.text().empty());
    float worst = INFINITY;
    for (double waited = 0; waited < 2.5; waited += game().frameSeconds(), game().Step()) {
        // An outline carries the letters wherever their fill is too like the ground.
        const Color edge = tip.outlineColor().value_or(tip.color());
        // The outline helps only if it stands out from both the ground and the fill, so the weaker
        // contrast counts. Without an outline `edge` is the fill itself, this becomes 1, and the
        // fill's own contrast decides.
        const float outlined = std::min(Contrast(edge, banner.color()), Contrast(edge, tip.color()));
        // The better of fill and outline counts in each frame, and the worst frame is kept. A fill
        // at 1.5 with an outline at 5 and 4 gives 4, which is enough.
        worst = std::min(worst, std::max(Contrast(tip.color(), banner.color()), outlined));
        const Area heart = Canvas::ScreenArea(game().Find("rootNode/heart"));
        // Growing the banner's area asks for a gap to the heart, not merely for no overlap.
        EXPECT_TRUE(Canvas::ScreenArea(banner.node()).Grown(4).Overlap(heart).empty()) << waited;
    }
    EXPECT_GE(worst, kReadable);
}

/// The boxes on the screen of the signs of that name that are drawn in front of the camera.
std::vector<Area> SignsInSight(std::string_view name) {
    std::vector<Area> signs;
    const Camera& camera = *Camera::main();
    for (Node& root : World::topLevel()) {
        root.Walk(
            [&](Node& node) {
                const auto* sign = node.Find<MeshRenderer>();
                // This `return` leaves only the present node, and the walk goes on. A sign with
                // zero width has nothing to draw and is passed over as well.
                if (node.name() != name || !sign || !sign->live() || node.worldScale().x == 0) return;
                Area box = Area::Nothing();
                // Takes the corners at half the scale from the centre, turned with the node: a
                // scale of 2 by 1 gives corners at 1 and 0.5 to each side.
                for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                    const Vec3 drawn = camera.WorldToScreen(
                        node.position() + node.rotation() * Vec3(corner * Vec2(node.worldScale()) / 2.0f, 0));
                    // A corner beside or behind the camera has no usable place on the screen, so
                    // the whole sign is left out.
                    if (drawn.z <= 0) return;
                    // Each corner joins as an area without size, and the box grows from nothing to
                    // enclose all four.
                    box = box.Joined({Vec2(drawn), Vec2(drawn)});
                }
                signs.push_back(box);
            },
            Node::Among::active);
    }
    return signs;
}

/// Expects each sign of that name in sight to lie wholly on a screen of that size, and counts them.
int ExpectSignsOnTheScreen(std::string_view name, IVec2 size, std::string_view when) {
    // Rounding at the edge.
    constexpr float kSlack = 1;
    const Area screen = Area{{0, 0}, Vec2(size)}.Grown(kSlack);
    const std::vector<Area> signs = SignsInSight(name);
    for (const Area& sign : signs) {
        // The overlap equals the sign only if no part of it lies outside the screen.
        EXPECT_EQ(sign.Overlap(screen), sign)
            << when << ": " << sign.min.x << ", " << sign.min.y << " to " << sign.max.x << ", " << sign.max.y;
    }
    // Callers add up the counts, because without any sign in sight the loop checks nothing and
    // would pass.
    return static_cast<int>(signs.size());
}

TEST_F(RacePanelsTest, RankSignsStayWhollyOnTheScreenAtHomeAndInTheRace) {
    int seen = 0;
    Arrive(1);
    for (int frame = 0; frame < 120; ++frame, game().Step())
        seen += ExpectSignsOnTheScreen("rank_en", mOptions.size, "at home");
    // Eighty looks a quarter of a second apart follow the signs through 20 seconds of racing.
    for (int look = 0; look < 80; ++look) {
        Race(game(), 0.25);
        seen += ExpectSignsOnTheScreen("rank_en", mOptions.size, "in the race");
    }
    EXPECT_GT(seen, 100) << "the signs were out of sight";
}

TEST_F(RacePanelsTest, AWalkersWarningStaysWhollyOnTheScreenAsTheRiderPassesBy) {
    Json level = Files::ReadJson(Files::ShippedFolder() / "Game/Resources/Levels/coast_01.json");
    Json& elements = level["MapElements"] = Json::array();
    // On both kerbs, stepping out into the road.
    for (const double side : {-4.5, 4.5, -4.5, 4.5}) {
        // The size is read before the element is added, so the walkers stand at 40, 50, 60 and 70.
        // The sign of `ry` turns each towards the road from its side.
        elements.push_back({{"path", "Entities/MapElement/Walker/tourist"},
                            {"px", side},
                            {"pz", 40.0 + 10 * std::ssize(elements)},
                            {"ry", side < 0 ? 90 : -90}});
    }
    elements.push_back({{"path", "Entities/MapElement/Terminal/finish"}, {"px", 0.0}, {"pz", 140.0}});
    mAssets.Put("Levels/coast_01.json", level.dump());
    // The column that names an urgent task elsewhere is left empty.
    mAssets.PutRow("LevelTemplate", "coast_01,normal,empty,0,,,,Levels/coast_01,,");
    Arrive(0);
    int seen = 0;
    // Stops at the finish, or after 80 looks of a tenth of a second.
    for (int look = 0; look < 80 && !scene().won(); ++look) {
        Race(game(), 0.1, RidingStyle::still);
        seen += ExpectSignsOnTheScreen("sign", mOptions.size, fmt::format("look {}", look));
    }
    EXPECT_GT(seen, 40) << "the warnings were out of sight";
}

TEST_F(RacePanelsTest, TheRaceAndItsPanelsHaveRoomForTheirTextsInEveryLanguage) {
    // Waits for the panel to appear and then to settle, so that texts are measured at rest.
    const auto lookAt = [this](std::string_view path, double settleSeconds = 2.5) {
        game().Until(path);
        game().Wait(settleSeconds);
        ExpectTextsToFit();
    };
    using enum Language;
    for (const Language language :
         {English, ChineseSimplified, ChineseTraditional, French, German, Japanese, Korean, Portuguese, Russian}) {
        mOptions.language = language;
        // A profile for each language keeps the progress made in one from carrying over to the
        // next.
        mOptions.profile = mProfile.path() / EnumName(language);
        Shorten("coast_02", true);
        mAssets.PutRow("LevelTemplate", "coast_02,normal,empty,0,,hitObstacle:2,,Levels/coast_02,,");
        Arrive(1, {{"__firstContinue", 0}});
        Race(game(), 0.2, RidingStyle::still);
        lookAt("entry", 0.8);
        Tap("pause");
        lookAt("PausePanel", 1);
        Tap("PausePanel/continue");
        // Neither a pause nor a revive leads straight back to riding: this panel comes first, and
        // the next `Race` starts from it.
        lookAt("DragToControlPanel", 1);
        Race(game(), 30, RidingStyle::still);
        lookAt("GameSceneContinuePanel");
        EXPECT_FALSE(game().IsVisible("gameProgress")) << "it would lie under the currency box";
        Tap("GameSceneContinuePanel/continue");
        game().Until("DragToControlPanel");
        // Holding still is what wrecked the rider, so the way to the result is ridden in the
        // default style.
        Race(game(), 30);
        lookAt("GameSceneResultPanel");
    }
}

}  // namespace
}  // namespace rumble
