/*
 * Works through the settings panel and what opens from it by tapping as a player would, and checks
 * the saved switches, the redeem codes, the test panel and the request for a rating. Features that
 * depend on remote parameters use ArriveWith, which prepares a profile, serves the parameters from
 * a local server and restarts the game so that they take effect. The other tests only need Arrive.
 */
#include "engine/core/JsonDocument.h"
#include "engine/ui/Canvas.h"
#include "framework/platform/VeskApplication.h"
#include "framework/sound/SampleSound2D.h"
#include "playtest/ScriptedBridge.h"
#include "support/LoopbackServer.h"
#include "support/PlayerTest.h"

namespace rumble {
namespace {

class SettingsTest : public PlayerTest {
protected:
    /// The game's identifier is known only once it runs, so the parameters reach its second start.
    void ArriveWith(std::string remoteParameters, Store::Values values = {{"gem", 0}}) {
        // The default values leave the profile without gems, so a test can compare the total with
        // the exact sum that a code pays.
        mOptions.server = mServer.address();
        Arrive(5, std::move(values));
        mServer.Serve(fmt::format("/RemoteConfiguration/{}.config", Device::applicationId()),
                      {std::move(remoteParameters)});
        Restart();
    }

    void Redeem(std::string_view code) {
        for (const char* button : {"setting", "redeem", "InputField"}) Tap(button);
        game().Type(code);
        Tap("RedeemBox/confirm");
    }

    LoopbackServer mServer;
};

TEST_F(SettingsTest, SwitchesAndSensitivitySurviveARestart) {
    Arrive(5);
    Tap("setting");
    // One tap on each switch must turn it off, so this relies on all three being on in the
    // prepared profile.
    for (const char* row : {"vibrationNode", "musicNode", "soundNode"}) Tap(fmt::format("{}/switchBg", row));
    Tap("sensitivity");
    Drag(game().finger(), {1, game().finger().y});
    EXPECT_FALSE(game().IsVisible("redeem"));
    for (int visit = 0; visit < 2; ++visit, Launch()) {
        EXPECT_FALSE(VeskApplication::Instance().IsTapticImpactOpened());
        EXPECT_TRUE(SampleSound2D::IsBackgroundMute() && SampleSound2D::IsSoundEffectMute());
        EXPECT_EQ(GameManager::sensitivityFactor(), 1);
    }
}

TEST_F(SettingsTest, OnlySomeChannelsShowTheAgreement) {
    // The order matters: the last pass leaves the settings open on the channel that shows the
    // agreement, and the taps after the loop use that panel.
    for (const auto& [channel, shown] : {std::pair{"android_googleplay", false}, {"android_huawei", true}}) {
        mOptions.channel = channel;
        Arrive(5);
        Tap("setting");
        game().Wait(1);
        EXPECT_EQ(game().IsVisible("agreement"), shown);
    }
    Tap("privacy");
    Tap("MessageBox/confirm");
}

TEST_F(SettingsTest, TheRedeemBoxCoversTheButtonThatTheTutorialFingerLifts) {
    ArriveWith(R"({"redeem": true})", {{"guideFirstUpgrade", 0}, {"coin", 500}});
    const std::string upgrade = "GameAttributePanel/weapon";
    ASSERT_TRUE(HasFinger(upgrade));
    const int level = shop().selectedWeapon().level();
    for (const char* button : {"setting", "redeem"}) Tap(button);
    game().Until("RedeemBox");
    game().Wait(1);
    EXPECT_FALSE(game().CanTap(upgrade));
    // The button is covered, so the test presses the spot itself instead of tapping by name. Press
    // takes fractions of the screen, hence the division by its size.
    const Vec2 centre = Canvas::ScreenArea(game().Find(upgrade)).center() / Vec2(Screen::size());
    game().Press(centre);
    game().Release();
    EXPECT_EQ(shop().selectedWeapon().level(), level);
    EXPECT_EQ(GameManager::coin(), 500);
    Tap("RedeemBox/cancel");
    game().Wait(1);
    EXPECT_TRUE(HasFinger(upgrade));
    Tap(upgrade);
    EXPECT_EQ(shop().selectedWeapon().level(), level + 1);
}

TEST_F(SettingsTest, ARedeemCodePaysOnce) {
    ArriveWith(R"({"redeem": true, "redeemInfo": [{"code": "Rumble", "type": "gem", "count": 70}]})");
    // Case does not count, so "RUMBLE" redeems the code "Rumble". That uses it up, and "rumble" is
    // then refused. A second payment would make 140 gems instead of 70.
    for (const auto& [code, pays] : {std::pair{"wrong", false}, {"RUMBLE", true}, {"rumble", false}}) {
        Redeem(code);
        Tap(pays ? "RewardBox/get" : "RedeemBox/cancel");
        game().Wait(2);
    }
    EXPECT_EQ(GameManager::gem(), 70);
}

TEST_F(SettingsTest, ANegativeGiftVoidsTheListOfCodes) {
    ArriveWith(R"({"redeem": true, "redeemInfo": [{"code": "a", "type": "gem", "count": -70}]})");
    Redeem("a");
    game().Wait(1);
    EXPECT_FALSE(game().IsVisible("RewardBox"));
}

TEST_F(SettingsTest, ExactlyNineTapsOpenTheTestPanel) {
    ArriveWith(R"({"cheating": true})");
    // Ten taps must fail as well as eight, so the panel may not open at the ninth tap but only
    // once the tapping has stopped there. Nine comes last because the other counts close the
    // settings for the next round.
    for (const int taps : {8, 10, 9}) {
        Tap("setting");
        for (int tap = 0; tap < taps; ++tap) Tap("version");
        game().Wait(3);
        ASSERT_EQ(game().IsVisible("CheatingBox"), taps == 9);
        if (taps != 9) Tap("SettingPanel/close");
    }
}

TEST_F(SettingsTest, TheSixthWinAsksForARatingBeforeItsResult) {
    // Has to come before the game starts. The profile that Arrive(5) prepares plays this level
    // next.
    Shorten("coast_06");
    ArriveWith(R"({"ratingsGuide": true})");
    Race(game(), 60);
    Tap("RatePanel/like");
    EXPECT_THAT(game().bridge().TakeCallsAsJson().dump(), testing::HasSubstr("RateByUrl"));
    EXPECT_TRUE(game().WaitFor([&] { return game().IsVisible("GameSceneResultPanel"); }, 5));
}

}  // namespace
}  // namespace rumble
