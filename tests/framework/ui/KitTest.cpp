/*
 * Exercises the shared interface parts inside a started game: buttons, pointer surfaces, popups,
 * toasts, dialogs and scene changes, along with the playtest driver. KitTest launches the game,
 * destroys its scene and loads the interface instead; its tests then put single styles on the root
 * canvas and work them with presses, drags, taps and waits. Further tests time the splash for each
 * channel and check the colour conversion.
 */
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Clock.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/World.h"
#include "engine/ui/Group.h"
#include "engine/ui/text/Text.h"
#include "framework/scene/LoadingScene.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/PopupPanel.h"
#include "framework/ui/Tips.h"
#include "framework/ui/UIEvent.h"
#include "framework/ui/WaittingDialog.h"
#include "framework/util/VeskUtils.h"
#include "playtest/Commands.h"
#include "playtest/NodePaths.h"
#include "support/PlaythroughTest.h"

namespace rumble {
namespace {

// Positions are fractions of the screen. The corner has to stay clear of a button in the centre,
// or lifting there would count as a click.
const Vec2 kCentre{0.5f, 0.5f};
const Vec2 kCorner{0.05f, 0.05f};

/// A started game with an empty canvas in place of its scene.
class KitTest : public PlaythroughTest {
protected:
    KitTest() {
        mOptions.scene = "GameScene";
        Launch();
        game().Find("GameScene").DestroyNow();
        VeskUtils::Instantiate("UI/Styles/Interface");
    }

    static Node& Show(std::string_view path) { return VeskUtils::Instantiate(path, &VeskUtils::RootCanvasNode()); }
    float OpacityOf(std::string_view path) { return game().Find(path).Get<Group>().opacity(); }
};

TEST_F(KitTest, AButtonClicksOnlyWhenTheFingerLiftsFromIt) {
    auto& button = Show("UI/Styles/Button").Get<CustomButton>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Drag(kCentre, kCorner);
    EXPECT_EQ(clicks, 0);

    game().Press(kCentre);
    game().Move(kCorner);
    // Coming back with the finger still down restores the pressed look, an opacity of 0.3, and the
    // lift then counts as a click.
    game().Move(kCentre);
    game().Wait(0.2);
    EXPECT_FLOAT_EQ(OpacityOf("Button"), 0.3f);
    // This listener disables the button in the middle of its own click. The count stays at 1 after
    // the next press, and the opacity settles at the disabled 0.6.
    button.onClick.Add([&] { button.setEnabled(false); });
    game().Release();
    game().Wait(0.2);
    Drag(kCentre, kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(OpacityOf("Button"), 0.6f);
}

TEST_F(KitTest, AnAdvertButtonReportsEachShowingThatLasts) {
    int reports = 0;
    UiHooks::current().advertButtonShown = [&](eAdsTag) { ++reports; };
    Node& button = Show("UI/Styles/AdvertButton");
    button.Get<CustomButton>().SetAdsTag(eAdsTag{3});
    Clock::setScale(0);
    // The expected number is a running total. A showing of 0.5 s is not reported, one of 0.7 s is,
    // and one of 3 s adds a single report, not one for each time the span passes.
    for (const auto& [seconds, expected] : {std::pair{0.5, 0}, {0.7, 1}, {3.0, 2}}) {
        button.setActive(true);
        game().Wait(seconds);
        button.setActive(false);
        EXPECT_EQ(reports, expected);
    }
}

TEST_F(KitTest, ADragIsNoClick) {
    auto& surface = Show("UI/Styles/Backdrop").Add<UIEvent>();
    std::string heard;
    surface.onEndDrag.Add([&](const PointerEvent&) { heard += "drag "; });
    surface.onClick.Add([&](const PointerEvent&) { heard += "click "; });
    Drag(kCentre, kCorner);
    game().Tap("Backdrop");
    EXPECT_EQ(heard, "drag click ");
}

TEST_F(KitTest, APopupEntersWhileTheClockStandsAndClosesOnce) {
    Clock::setScale(0);
    auto& panel = Show("UI/Styles/Popup").Add<PopupPanel>();
    // The frame starts 150 above its place and arrives within 0.6 s although the scale is 0, so
    // the motion cannot depend on game time.
    EXPECT_EQ(game().Find("frame").localPosition().y, 150);
    game().Wait(0.6);
    EXPECT_EQ(game().Find("frame").localPosition().y, 0);
    int closes = 0;
    panel.onClose.Add([&] { ++closes; });
    panel.Close();
    // The second call comes before any step has run and must not raise onClose again.
    panel.Close();
    game().Step();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(NodePaths::Find("Popup"));
}

TEST_F(KitTest, ASecondToastTakesOverTheFirstAndItsTime) {
    Tips::Show("first");
    game().Wait(1);
    Tips::Show("second");
    // Time counts from the second call: the toast is fully opaque 1.9 s after it and gone by 2.4
    // s. The single child shows that no second toast was added.
    game().Wait(1.9);
    EXPECT_EQ(VeskUtils::RootCanvasNode().children().size(), 1);
    EXPECT_EQ(game().TextOf("tips/Text"), "second");
    EXPECT_EQ(OpacityOf("tips"), 1);
    game().Wait(0.5);
    EXPECT_FALSE(NodePaths::Find("tips"));
}

TEST_F(KitTest, AMessageBoxScrollsItsWholeText) {
    // Sixty line breaks make the text long; the content has to grow with it, plus 100, for the
    // last words to be reached by scrolling.
    MessageBox::Create(std::string(60, '\n') + "the end");
    EXPECT_EQ(game().Find("Content").Get<Rect>().height(),
              game().Find("Content/Text").Get<Text>().preferredHeight() + 100);
    Tap("MessageBox/confirm");
    EXPECT_FALSE(NodePaths::Find("MessageBox"));
}

TEST_F(KitTest, TheWaitingOverlayCoversAllAndCanBeCalledBack) {
    Show("UI/Styles/Button");
    WaittingDialog::Show();
    game().Wait(0.5);
    WaittingDialog::Hide();
    game().Wait(0.2);
    // Comes 0.2 s after Hide(), before the overlay has had the 0.4 s that the end of this test
    // allows it to go away. The later call must win, so a second later the button is still
    // covered.
    WaittingDialog::Show();
    game().Wait(1);
    EXPECT_THAT(RunCommand(game(), "tap Button").value("error", ""), testing::HasSubstr("covered by \"WaittingDialog"));
    WaittingDialog::Hide();
    game().Wait(0.4);
    EXPECT_TRUE(game().CanTap("Button"));
}

TEST_F(KitTest, OfTwoSwitchesTheFirstRunsEvenWhileTheClockStands) {
    Clock::setScale(0);
    ShaderGlobals::SetFloat(ShaderGlobals::kCurveY, 0);
    LoadingScene::GotoScene("GameScene");
    // Asked for while the first switch is under way, so it is ignored and the missing scene does
    // no harm.
    LoadingScene::GotoScene("NoSuchScene");
    AwaitScene();
    // The switch itself sets the scale back to 1 and the curve to -14; both were set to 0 above.
    EXPECT_EQ(Clock::scale(), 1);
    EXPECT_EQ(ShaderGlobals::GetFloat(ShaderGlobals::kCurveY), -14);
    EXPECT_FALSE(NodePaths::Find("LoadingScene"));
}

TEST_F(KitTest, TheDriverAnswersFaultyCommandsAndGoesOn) {
    // Covers an unknown word, missing and malformed arguments, and nodes that do not exist. Each
    // must come back as "ok": false, and the commands that follow must still work.
    for (const char* line :
         {"jump", "wait", "wait soon", "press 0.5", "tap Nothing", "until Nothing 0.1", "calls", "draw maybe"}) {
        EXPECT_EQ(RunCommand(game(), line)["ok"], false) << line;
    }
    Show("UI/Styles/Button").Descendant("label").Get<Text>().setText("Go");
    EXPECT_EQ(RunCommand(game(), "node Canvas/label")["text"], "Go");
    EXPECT_EQ(RunCommand(game(), "tree Canvas")["tree"]["children"][0]["name"], "Button");
}

using SplashTest = PlaythroughTest;

TEST_F(SplashTest, LastsAsLongAsTheChannelAsks) {
    for (const auto& [channel, seconds] : {std::pair{"", 2}, {"android_oppo", 4}, {"android_brox", 0}}) {
        mOptions.channel = channel;
        // Each channel needs a new game because the seconds are measured from its start.
        mGame.emplace(mOptions);
        game().WaitFor(LoadingScene::Loading, 10);
        EXPECT_NEAR(Clock::realTime(), seconds, 0.1) << channel;
        // The health notice belongs to the long splash of 4 s only.
        EXPECT_EQ(game().IsVisible("healthTips"), seconds == 4) << channel;
        game().Until("GameScene");
    }
}

TEST(VeskUtils, HueSurvivesTheRoundTrip) {
    // Black has no hue, which is expressed as -1.
    EXPECT_EQ(VeskUtils::RGB2HSV({0, 0, 0, 1}).h, -1);
    EXPECT_EQ(VeskUtils::HSV2RGB(-30, 1, 1, 1), Color(1, 0.5f, 0, 1));
    // The hues 5, 55 and so on up to 355 touch each of the six sectors of 60 degrees at least
    // once. Hue is compared in degrees together with the two fractions, so the tolerance is
    // strictest for it.
    for (float hue = 5; hue < 360; hue += 50) {
        const VeskUtils::HSV back = VeskUtils::RGB2HSV(VeskUtils::HSV2RGB(hue, 0.5f, 0.8f, 1));
        EXPECT_LT(glm::length(Vec3(back.h, back.s, back.v) - Vec3(hue, 0.5f, 0.8f)), 1e-2f);
    }
}

}  // namespace
}  // namespace rumble
