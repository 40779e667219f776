/*
 * Plays whole races through the launched game and checks what they leave behind, such as coins,
 * gems, failure counts, the clock's scale and the panels on view. A test usually describes its
 * road in a Stage and passes it to Start, which puts it in the first level's place and launches;
 * Ride or RideUntil then drives, and Answer or Revive deals with the panel that follows. Options
 * and staged assets have to be set before the launch. The profile carries over from one Start to
 * the next within a test.
 */
#include "app/game_scene/GameScene.h"
#include "data/GameManager.h"
#include "data/progress/ThemeManager.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Clock.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/camera/Vignette.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "framework/scene/LoadingScene.h"
#include "playtest/Autopilot.h"
#include "playtest/NodePaths.h"
#include "playtest/ScriptedBridge.h"
#include "playtest/StagedAssets.h"
#include "race/boss/Boss.h"
#include "race/boss/Treasure.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/MotorcycleHost.h"
#include "support/PlaythroughTest.h"

namespace rumble {
namespace {

using enum RaceOutcome::State;

// The level reader wants reals for px, py and pz but an integer for ry. As x and z are doubles, a
// caller's plain 0 still enters the JSON as 0.0, while ry stays the integer 0.
Json At(std::string_view path, double x, double z) {
    return {{"path", fmt::format("Entities/MapElement/{}", path)}, {"px", x}, {"py", 0.9}, {"pz", z}, {"ry", 0}};
}

Json Bus(double z) { return At("Vehicle/bus", 0, z); }
Json Finish(double z) { return At("Terminal/finish", 0, z); }

/// A level made for one test, which takes the place of the first, so that balancing the real ones breaks nothing here.
struct Stage {
    std::vector<Json> elements;
    std::string type = "normal";
    /// "bully" wrecks the player, and "pushover" waits to be wrecked.
    std::string rivals;
    std::string boss;
    std::string urgentTask;
};

class RaceTest : public PlaythroughTest {
protected:
    // The first column of each row is the key by which a Stage names its rivals or its urgent
    // task.
    RaceTest() {
        mOptions.assets = mAssets.path();
        mAssets.PutRow("AITemplate", "bully,rider.pip,neonbike,6,mallet,6,1002,bolt,2,0,100,0,1,0.6,1.6,10,30");
        mAssets.PutRow("AITemplate",
                       "pushover,rider.pip,rival:scrambler,1,rival:fist,1,1002,bolt,2,0,0,0,1,0.6,1.6,10,30");
        mAssets.PutRow("UrgentTaskTemplate", "twoGems,task_gem,task.gem,7,gem,2");
    }

    // Keeps the shipped level's road and swaps only its elements, then stores the result under a
    // path of its own and points the coast_01 row at it. A new profile begins on coast_01, so the
    // launched game plays the stage at once.
    void Start(const Stage& stage) {
        Json level = Files::ReadJson(Files::ShippedFolder() / "Game/Resources/Levels/coast_01.json");
        level["MapElements"] = stage.elements;
        mAssets.Put("Levels/stage.json", level.dump());
        mAssets.PutRow("LevelTemplate", fmt::format("coast_01,{},empty,5,,{},,Levels/stage,{},{}", stage.type,
                                                    stage.urgentTask, stage.rivals, stage.boss));
        Launch();
    }

    GameScene& scene() { return game().Find("GameScene").Get<GameScene>(); }
    RaceOutcome::State Ride(RidingStyle style = RidingStyle::still) { return Race(game(), 180, style).state; }
    // The short race gets the rider going, after which the game runs on without further steering.
    // The result is false if the condition does not come true in time, so callers assert it.
    bool RideUntil(const std::function<bool()>& condition) {
        Race(game(), 0.1, RidingStyle::still);
        return game().WaitFor(condition, 60);
    }

    /// Taps a panel's button, first dismissing the daily tasks if they come before it.
    void Answer(std::string_view button) {
        game().WaitFor([&] { return game().IsVisible(button) || game().IsVisible("TaskPanel"); }, 15);
        if (game().IsVisible("TaskPanel")) Tap("TaskPanel/close");
        Tap(button);
    }

    void Revive() {
        Answer("GameSceneContinuePanel/continue");
        game().Until("DragToControlPanel");
    }

    /// How many riders' signs the race's camera draws.
    static int SignsDrawn() {
        // A sign counts only if the camera's mask holds its node's layer, so masking that layer
        // gives 0 although the signs still exist.
        int drawn = 0;
        const LayerMask seen = Camera::main()->layers();
        for (Node& root : World::topLevel()) {
            for (const MeshRenderer* sign : root.AllBelow<MeshRenderer>()) {
                drawn += sign->node().name() == "rank_en" && (seen & Layers::MaskOf(sign->node().layer())) != 0;
            }
        }
        return drawn;
    }

    // Needs a stage where a rider with a sign is left, and no other slow motion running, since the
    // scale must be exactly 1.
    void ExpectBulletTimeOver() {
        game().Wait(1.5);
        EXPECT_GT(SignsDrawn(), 0);
        EXPECT_EQ(Clock::scale(), 1);
        EXPECT_FALSE(game().Find("MainCamera").Get<Vignette>().enabled());
        EXPECT_FALSE(game().IsVisible("GameSceneGunsight"));
        EXPECT_TRUE(game().IsVisible("GameSceneLevelInfo"));
        EXPECT_TRUE(game().CanTap("pause"));
    }

private:
    StagedAssets mAssets;
};

TEST_F(RaceTest, ANewPlayerWinsTheFirstLevelAndKeepsWhatItPaid) {
    Launch();
    // Taken before the race, because the rank changes on the way. Ranks count from 0 at the front,
    // so a smaller number means places gained.
    const int gridPlace = scene().host()->rank;
    int boosts = 0;
    int jumps = 0;
    scene().host()->onAccelerate.Add([&](bool start) { boosts += start; });
    scene().host()->onStartJump.Add([&] { ++jumps; });
    const RaceOutcome race = Race(game(), 120);
    ASSERT_EQ(race.state, won);
    EXPECT_LT(race.rank, gridPlace);
    EXPECT_GT(race.kills, 0);
    EXPECT_GT(jumps, 0);
    EXPECT_GT(boosts, jumps);

    Answer("GameSceneResultPanel/nothanks");
    AwaitScene();
    // The first pass checks the running game. The loop's step then launches it again, so the
    // second pass can see only what was saved.
    for (int visit = 0; visit < 2; ++visit, Launch()) {
        EXPECT_EQ(GameManager::coin(), GameManager::GetRewards(race.kills, race.rank));
        EXPECT_EQ(GameManager::flag(), 1);
        EXPECT_EQ(ThemeManager::Instance().currentLevel()->key, "coast_02");
    }
}

TEST_F(RaceTest, TheSameSeedGivesTheSameRaceDrawnOrNot) {
    const auto positionsAfterRacing = [&](bool drawn) {
        Launch();
        for (int stretch = 0; stretch < 4; ++stretch) {
            Race(game(), 4);
            if (drawn) game().runtime().Draw();
        }
        std::vector<Vec3> positions;
        for (const Ref<Motorcycle>& rider : scene().map().players()) positions.push_back(rider->node().position());
        return positions;
    };
    // The first start of a profile draws its A/B group, which the later ones do not.
    Launch();
    // Positions must match exactly, so drawing may not disturb the simulation or its random
    // numbers. The two calls may be evaluated in either order, since each begins with its own
    // Launch.
    EXPECT_EQ(positionsAfterRacing(false), positionsAfterRacing(true));
}

TEST_F(RaceTest, TheFrameRateHardlyChangesALoneRidersTime) {
    std::vector<float> times;
    for (const int rate : {30, 60, 144}) {
        mOptions.framesPerSecond = rate;
        Start({{At("Accelerator/boost", 0, 100), At("Accelerator/ramp", 0, 300), Finish(600)}});
        times.push_back(Race(game(), 60, RidingStyle::still).seconds);
    }
    // The slowest run must take less than 5% longer than the fastest: 20.0 s against 20.8 s gives
    // 1.04 and passes, 21.2 s gives 1.06 and fails.
    EXPECT_LT(std::ranges::max(times) / std::ranges::min(times), 1.05f);
}

TEST_F(RaceTest, TheFirstReviveIsFreeTheNextTakesAnAdvertAndDecliningPaysNothing) {
    mOptions.channel = "android_googleplay";
    Start({{Bus(80), Bus(500), Bus(900), Finish(1200)}});
    // With no advert to be had, the first Revive can succeed only if it is free.
    game().bridge().setAdverts(ScriptedBridge::Adverts::none);
    ASSERT_EQ(Ride(), wrecked);
    Revive();
    EXPECT_EQ(scene().host()->HPProgress(), 1);

    ASSERT_EQ(Ride(), wrecked);
    // The second bus stands at 500 of 1200, about 0.42 of the way, and the first at 80, about
    // 0.07. A share above 0.3 shows that the ride went on from the first wreck.
    EXPECT_GT(scene().report().percentage, 0.3f);
    Answer("GameSceneContinuePanel/continue");
    game().Wait(0.5);
    EXPECT_TRUE(scene().wrecked());
    game().bridge().setAdverts(ScriptedBridge::Adverts::automatic);
    Revive();

    ASSERT_EQ(Ride(), wrecked);
    Answer("GameSceneContinuePanel/nothanks");
    AwaitScene();
    game().Wait(3);
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_EQ(GameManager::coin(), 0);
    EXPECT_EQ(ThemeManager::Instance().playTimes(), 0);
    EXPECT_EQ(ThemeManager::Instance().currentLevelfailedTimes(), 3);
}

TEST_F(RaceTest, TwoFatalHitsInOneFrameAreOneDeath) {
    Start({{Finish(500)}});
    Race(game(), 1);
    MotorcycleHost& host = *scene().host();
    // No frame runs between the two hits. One failure and one popup show that the second hit did
    // not begin another ending.
    host.BeAttacked(host.HP);
    host.BeAttacked(1);
    game().Wait(4);
    EXPECT_EQ(ThemeManager::Instance().currentLevelfailedTimes(), 1);
    EXPECT_EQ(game().Find("PopupLayer").children().size(), 1);
}

TEST_F(RaceTest, ACrashAfterTheFinishIsStillAWin) {
    Start({{Finish(150), Bus(150)}});
    ASSERT_EQ(Ride(), won);
    if (scene().host()) scene().host()->BeAttacked(scene().host()->HP);
    Answer("GameSceneResultPanel/nothanks");
    AwaitScene();
    EXPECT_EQ(GameManager::coin(), GameManager::GetRewards(0, 0));
    EXPECT_EQ(Store::GetInt("failedTimes_0"), 0);
}

TEST_F(RaceTest, APauseHoldsThroughSlowMotionAndUntilTheNextTouch) {
    // The loop below rides in slices of 0.05, short enough to stop while the slow motion after the
    // first kill still lasts. Its check for a win ends it if no kill comes.
    Start({.elements = {Finish(2000)}, .rivals = "pushover"});
    while (Race(game(), 0.05).kills == 0 && !scene().won()) continue;
    ASSERT_LT(Clock::scale(), 1);
    game().Release();
    game().Tap("pause");
    // Compared exactly below: neither the 3 seconds under the panel nor the second after its
    // continue button may advance the clock.
    const double pausedAt = Clock::time();
    game().Wait(3);
    Tap("PausePanel/continue");
    game().Wait(1);
    EXPECT_EQ(Clock::time(), pausedAt);

    Race(game(), 1);
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_FALSE(game().IsVisible("DragToControlPanel"));
    game().Release();
    Tap("pause");
    Tap("PausePanel/mainMenu");
    AwaitScene();
    EXPECT_FALSE(scene().isPlaying());
}

TEST_F(RaceTest, WhoeverWrecksThePlayerIsOwedARevengeInTheNextRace) {
    Start({.elements = {Finish(5000)}, .rivals = "bully"});
    scene().host()->HP = 1;
    ASSERT_EQ(Ride(RidingStyle::skilled), wrecked);
    EXPECT_TRUE(GameManager::needRevenge());

    Start({.elements = {Finish(2000)}, .rivals = "pushover"});
    EXPECT_TRUE(game().IsVisible("revenged"));
    while (Race(game(), 0.2).kills == 0 && !scene().won()) continue;
    EXPECT_FALSE(GameManager::needRevenge());
    EXPECT_TRUE(NodePaths::Find("Canvas/revenge"));
}

TEST_F(RaceTest, BulletTimeEndsCleanlyAfterAHitAMissAndNoShot) {
    Start({{At("Accelerator/rocket_ramp", 0, 100), At("Accelerator/rocket_ramp", 0, 400),
            At("Accelerator/rocket_ramp", 0, 700)},
           "normal",
           "pushover,pushover,pushover"});
    // The same total is expected after the miss as after the hit, so a miss must neither pay nor
    // cost anything.
    const int gemsAfterTheHit = GameManager::gem() + GameManager::config().BulletTime_GemReward;
    for (const bool onTarget : {true, false}) {
        ASSERT_TRUE(RideUntil([&] { return scene().treasureInSight() && Clock::scale() < 0.9f; }));
        game().Release();
        // The sight swings sideways. Offsets from 0.5 to 2 count for neither case, so that no shot
        // is a close call.
        const auto sightIsRight = [&] {
            const float offCentre = std::abs(scene().treasureInSight()->gunSight().localPosition().x);
            return onTarget ? offCentre < 0.5f : offCentre > 2;
        };
        ASSERT_TRUE(game().WaitFor(sightIsRight, 2));
        EXPECT_EQ(SignsDrawn(), 0) << "a sign would lie over the chest in the sight";
        game().Press({0.5f, 0.5f});
        game().Wait(2);
        ExpectBulletTimeOver();
        EXPECT_EQ(GameManager::gem(), gemsAfterTheHit);
    }
    ASSERT_TRUE(RideUntil([&] { return scene().treasureInSight(); }));
    ASSERT_TRUE(game().WaitFor([&] { return !scene().treasureInSight(); }, 30));
    ExpectBulletTimeOver();
}

TEST_F(RaceTest, AWreckInMidAirEndsBulletTimeButNotItsOwnSlowMotion) {
    for (const bool whileAiming : {false, true}) {
        mOptions.values["__firstContinue"] = 1;
        Start({{At("Accelerator/rocket_ramp", 0, 100), Finish(600)}, "normal", "pushover,pushover"});
        ASSERT_TRUE(
            RideUntil([&] { return whileAiming ? !!scene().treasureInSight() : !!NodePaths::Find("gunsight"); }));
        scene().host()->BeAttacked(scene().host()->HP);
        game().Wait(0.4);
        // This slow motion belongs to the wreck. If the end of bullet time set the scale back to
        // 1, it would be lost here.
        EXPECT_EQ(Clock::scale(), 0.25f);
        EXPECT_FALSE(game().IsVisible("pause"));
        Revive();
        Race(game(), 0.1);
        ExpectBulletTimeOver();
    }
}

TEST_F(RaceTest, ABonusLevelPaysItsGemsPlainOrMultipliedAndAnUrgentTaskOnlyWhenDone) {
    Stage stage{.elements = {At("Treasure/gem", 0, 80), At("Treasure/gem", 4, 90), Finish(150)},
                .type = "bonus",
                .urgentTask = "twoGems"};
    Start(stage);
    // 5 for the level and 1 for the gem in the rider's line. He rides straight on at x 0 and
    // misses the gem at x 4, so the task that asks for two stays undone.
    int expected = GameManager::gem() + 5 + 1;
    ASSERT_EQ(Ride(), won);
    Answer("GameSceneGemResultPanel/nothanks");
    AwaitScene();
    EXPECT_EQ(GameManager::gem(), expected);

    stage.elements[1]["px"] = 0.0;
    mOptions.values["gamePlayTimes"] = 0;
    mOptions.channel = "android_googleplay";
    Start(stage);
    // Both gems now lie in his line. The multiple applies to the level's 5 and the 2 gems but not
    // to the task's 7: a multiple of 3 would add 21 + 7 = 28.
    expected += (5 + 2) * GameManager::getfreeGemRewardMultiple() + 7;
    ASSERT_EQ(Ride(), won);
    Answer("GameSceneGemResultPanel/getfree");
    AwaitScene();
    EXPECT_EQ(GameManager::gem(), expected);
}

class BossFightTest : public RaceTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Both, BossFightTest, testing::Values("car:1", "copter:1"));

TEST_P(BossFightTest, IsLostOnceAndThenWonThroughEveryPhase) {
    Start({.type = "boss", .boss = GetParam()});
    scene().host()->HP = 1;
    ASSERT_EQ(Ride(), wrecked);
    EXPECT_EQ(scene().report().deathType, "BOSS");
    Revive();

    std::set<std::string> phases;
    // The phase is noted once per step of 1, so a much shorter phase could be missed. The limit of
    // 300 keeps an unbeaten boss from holding up the test for ever.
    while (!scene().won() && !scene().wrecked() && scene().report().duration < 300) {
        phases.insert(scene().boss()->attribute().key);
        Race(game(), 1);
    }
    ASSERT_TRUE(scene().won());
    EXPECT_EQ(phases.size(), 3u);
    const int gems = GameManager::gem();
    Answer("GameSceneGemResultPanel/nothanks");
    AwaitScene();
    EXPECT_GT(GameManager::gem(), gems);
}

TEST_P(BossFightTest, DraggedOutForFiveMinutesKeepsItsRoadAndItsNodeCount) {
    mOptions.framesPerSecond = 30;
    Start({.type = "boss", .boss = GetParam()});
    // Unhurt, and far enough aside to miss every rocket.
    scene().host()->HP = 1'000'000;
    Race(game(), 1, RidingStyle::still);
    game().Move({0.95f, 0.5f});
    // One slot per minute, as second / 60 runs from 0 to 4. Taking the lowest count ignores short
    // peaks, and INT_MAX keeps the first 15 seconds out of the minimum. A steady leak would lift
    // the last slot above the first by more than the 30 allowed.
    std::vector<int> fewestNodes(5, INT_MAX);
    for (int second = 0; second < 300; ++second) {
        game().Wait(1);
        fewestNodes[second / 60] = std::min(fewestNodes[second / 60], second < 15 ? INT_MAX : NodePaths::Count());
    }
    ASSERT_TRUE(scene().boss());
    EXPECT_LT(fewestNodes.back(), fewestNodes.front() + 30);
    const Vec3 rider = scene().host()->node().position();
    EXPECT_NEAR(rider.y, 0, 0.1);
    float roadEnd = 0;
    for (const Node& segment : scene().map().mapSegmentsNode().children())
        roadEnd = std::max(roadEnd, segment.position().z);
    EXPECT_GT(roadEnd, rider.z + 50);
}

}  // namespace
}  // namespace rumble
