/*
 * Tests when adverts, banners and the rating prompt may appear, and what the player gets from
 * them. A test sets up the conditions with cleared levels, elapsed time, the date and rules from
 * the server, then asks the game manager for an advert or prompt and looks at the calls recorded
 * by the scripted bridge. Looking at the calls of one method empties the whole record, including
 * the calls to other methods, so the order of such looks matters. The clock starts at ten in the
 * morning on 5 January 2027 and changes date only through `SetNow`.
 */
#include "ProfileTest.h"
#include "data/progress/ThemeManager.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/ABTestManager.h"

#include <climits>

namespace rumble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class AdvertPolicyTest : public ProfileTest {
protected:
    // The rule's key begins with the player's test group, so it applies to the group drawn for
    // this run. `value` goes into the JSON without quotes and must be a valid literal, such as
    // `-1` or `false`.
    void SetRule(std::string_view tagAndField, std::string_view value) {
        const std::string document = fmt::format(R"({{"{}_{}": {}}})", ABTestManager::abtValue(), tagAndField, value);
        VeskApplication::Instance().ReceiveRemoteParams(document);
    }

    // `count` is a total, not an increment: after 4 levels, a call with 5 clears one more, and a
    // smaller number does nothing.
    void ClearLevelsUpTo(int count) {
        while (ThemeManager::Instance().playTimes() < count) ThemeManager::Instance().CompleteGame();
    }

    void Wait(int seconds) {
        for (int step = 0; step < seconds * 10; ++step) mRuntime->Step(0.1);
    }

    // Whether or not an advert appears, the game must go on exactly once; never would leave the
    // player stuck, and twice would repeat what follows.
    bool ShowsInterstitial() {
        int continued = 0;
        GameManager::PlayInterstitialAd(eAdsTag::inter_end, [&] { ++continued; });
        Step(4);
        EXPECT_EQ(continued, 1);
        return !TakeCalls("ShowInterstitialAdForTag").empty();
    }

    /// The outcome arrives in `mEarned`.
    void AskForVideo() {
        // The toast needs a canvas to appear on. It is built once and reused by later requests in
        // the same test.
        if (!mCanvas) mCanvas = Build(R"({"children": [{"name": "Canvas", "Canvas": {}}]})");
        // Cleared so that an outcome that never arrives stays empty, which equals neither `true`
        // nor `false` and so fails either expectation.
        mEarned.reset();
        GameManager::PlayRewardsVideoAds(eAdsTag::reward_shield, [this](bool earned) { mEarned = earned; });
        Step(4);
    }

    // Needs an earlier `AskForVideo`, which builds the canvas.
    std::string toast() const { return mCanvas->FindBelow<Text>()->text(); }

    /// Gives that answer if the rating prompt opens.
    bool Prompts(bool liked) {
        bool prompted = false;
        int continued = 0;
        GameManager::ratingPrompt() = [&](const auto& answer) {
            prompted = true;
            answer(liked);
        };
        // The game must continue once in either case, prompted or not.
        GameManager::RateInGame([&] { ++continued; });
        EXPECT_EQ(continued, 1);
        return prompted;
    }

    Ref<Node> mCanvas;
    std::optional<bool> mEarned;
};

TEST_F(AdvertPolicyTest, AnInterstitialWaitsForTheFifthLevelAndAMinuteAfterAnyAdvert) {
    ClearLevelsUpTo(4);
    Wait(61);
    EXPECT_FALSE(ShowsInterstitial());
    ClearLevelsUpTo(5);
    EXPECT_TRUE(ShowsInterstitial());
    Wait(59);
    EXPECT_FALSE(ShowsInterstitial());
    // The video restarts the wait. After the next 59 seconds the interstitial is about two minutes
    // old, yet the video is not a minute old, so nothing shows until two more seconds pass.
    AskForVideo();
    Wait(59);
    EXPECT_FALSE(ShowsInterstitial());
    Wait(2);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdvertPolicyTest, ARuleFromTheServerOutsideItsRangeKeepsItsDefault) {
    // Gets the waiting time out of the way, so the level rule alone decides the first two answers.
    Wait(61);
    SetRule("inter_end_openLevel", "-1");
    ClearLevelsUpTo(4);
    EXPECT_FALSE(ShowsInterstitial());
    // Taken literally, this would put off adverts practically for ever; the one at level 5 shows
    // that the default still holds.
    SetRule("inter_end_openLevel", "2147483647");
    ClearLevelsUpTo(5);
    EXPECT_TRUE(ShowsInterstitial());
    SetRule("inter_end_cdSeconds", "-1");
    // An interstitial has just been shown, so a refusal means that the default wait was kept.
    EXPECT_FALSE(ShowsInterstitial());
    SetRule("reward_shield_maxTimes", "-1");
    AskForVideo();
    EXPECT_EQ(mEarned, true);
}

TEST_F(AdvertPolicyTest, ADailyAllowanceComesBackAtMidnight) {
    SetRule("reward_shield_maxTimes", "1");
    AskForVideo();
    EXPECT_EQ(mEarned, true);
    // The allowance belongs to the tag: using up one leaves the others available.
    EXPECT_TRUE(GameManager::CanPlayRewardsVideoAds(eAdsTag::reward_gem_getfree));
    AskForVideo();
    EXPECT_EQ(mEarned, false);
    EXPECT_EQ(toast(), GameManager::GetText("@15001"));
    SetNow("2027-01-06T00:00:00");
    EXPECT_TRUE(GameManager::CanPlayRewardsVideoAds(eAdsTag::reward_shield));
}

TEST_F(AdvertPolicyTest, AnInterruptedVideoUsesItsAllowanceButEarnsNothing) {
    SetRule("reward_shield_maxTimes", "1");
    // In this mode the test itself sends the messages of the advert. Reporting it hidden without a
    // reward before is what makes it interrupted.
    mBridge->setAdverts(ScriptedBridge::Adverts::manual);
    mBridge->TakeCalls();
    AskForVideo();
    ScriptedBridge::Message("callback_didHideAdWithTag");
    // The outcome does not come at once after the hiding, so time has to pass before it is
    // checked.
    RunFor(2.2);
    EXPECT_EQ(mEarned, false);
    EXPECT_EQ(toast(), GameManager::GetText("@15002"));
    EXPECT_EQ(GameManager::playRewardsVideoTimes(), 0);
    EXPECT_FALSE(GameManager::CanPlayRewardsVideoAds(eAdsTag::reward_shield));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::MatchesRegex("gt_ad_button_click ad_type rv rit_id [0-9]{9} ad_position "
                                                  "reward_shield ad_position_type 解锁物品"),
                            StartsWith("gt_ad_show "), testing::EndsWith("result interrupt")));
}

TEST_F(AdvertPolicyTest, TheSixthVideoIsAMilestoneButTheNinthIsNoneOnTheSecondDay) {
    for (int video = 0; video < 8; ++video) AskForVideo();
    // Eight videos give a single report, for the sixth. Taking it here also clears the record for
    // the check on the next day.
    EXPECT_THAT(TakeCalls("AnalyticsCustomWithEventToken"), ElementsAre("reward_6times pu7tac"));
    SetNow("2027-01-06T10:00:00");
    AskForVideo();
    EXPECT_EQ(GameManager::playRewardsVideoTimes(), 9);
    EXPECT_THAT(TakeCalls("AnalyticsCustomWithEventToken"), IsEmpty());
    // One more video at the largest `int` must leave the count there instead of overflowing.
    GameManager::setPlayRewardsVideoTimes(INT_MAX);
    AskForVideo();
    EXPECT_EQ(GameManager::playRewardsVideoTimes(), INT_MAX);
}

TEST_F(AdvertPolicyTest, ARemoteRuleSwitchesTheBannerOff) {
    GameManager::ShowBanner();
    EXPECT_THAT(TakeCalls("ShowBanner"), SizeIs(1));
    SetRule("banner_game_open", "false");
    GameManager::ShowBanner();
    EXPECT_THAT(TakeCalls("ShowBanner"), IsEmpty());
}

TEST_F(AdvertPolicyTest, ADislikeGetsOneMorePromptOnALaterDayAndLevel) {
    VeskApplication::Instance().ReceiveRemoteParams(R"({"ratingsGuide": true})");
    ClearLevelsUpTo(4);
    EXPECT_FALSE(Prompts(false));
    ClearLevelsUpTo(5);
    EXPECT_TRUE(Prompts(false));
    // Eleven levels are enough for the second prompt but the day is still the same; once the date
    // changes, the same count suffices. After the second dislike neither levels nor days bring
    // another.
    ClearLevelsUpTo(11);
    EXPECT_FALSE(Prompts(false));
    SetNow("2027-01-06T00:00:00");
    EXPECT_TRUE(Prompts(false));
    ClearLevelsUpTo(30);
    SetNow("2027-01-07T00:00:00");
    EXPECT_FALSE(Prompts(false));
    EXPECT_THAT(TakeCalls("RateByUrl"), IsEmpty());
}

TEST_F(AdvertPolicyTest, ALikeOpensTheStoreAndEndsThePrompts) {
    ClearLevelsUpTo(20);
    // Twenty levels do not help while the server has not switched the prompt on.
    EXPECT_FALSE(Prompts(true));
    VeskApplication::Instance().ReceiveRemoteParams(R"({"ratingsGuide": true})");
    EXPECT_TRUE(Prompts(true));
    EXPECT_THAT(TakeCalls("RateByUrl"), SizeIs(1));
    SetNow("2027-01-06T00:00:00");
    EXPECT_FALSE(Prompts(true));
}

}  // namespace
}  // namespace rumble
