/*
 * Runs the application layer on an engine fixture against a scripted bridge that stands in for the
 * Android side. Calls going out are recorded and compared as text, while messages coming in are
 * delivered by hand and take effect after a step. Adverts are played from short scripts whose
 * trace shows when each callback ran. Tests that call Restart and go on using the bridge have to
 * install it again.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Calendar.h"
#include "engine/core/time/Clock.h"
#include "engine/io/Store.h"
#include "framework/platform/VeskApplication.h"
#include "playtest/ScriptedBridge.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using namespace testing;

class AndroidTest : public EngineTest {
protected:
    AndroidTest() { Start(); }

    // Called again after a Restart, to give the new application a bridge.
    void Start() {
        mBridge = ScriptedBridge::Install("android_plenda");
        mBridge->setAdverts(ScriptedBridge::Adverts::manual);
        application();
        // Drops the calls made while starting, so that tests see only their own.
        mBridge->TakeCalls();
    }

    static VeskApplication& application() { return VeskApplication::Instance(); }

    void Deliver(std::string message, std::string payload = {}) {
        ScriptedBridge::Message(std::move(message), std::move(payload));
        // The message is handled within a frame, so its effects are visible when this returns.
        Step();
    }

    /// Each as in `Login[]` or `Share["a.png"]`.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        for (const Json& call : mBridge->TakeCallsAsJson()) {
            calls.push_back(call["method"].get<std::string>() + call["args"].dump());
        }
        return calls;
    }

    /// Plays the messages Show, Complete, Fail and Hide, with "." for 1.1 s and "R" for a rewarded request.
    /// Returns the script with "+" or "-" wherever a request was answered.
    std::string PlayAdvert(std::string_view script) {
        const std::map<char, std::string> messages{{'S', "callback_didShowAdWithTag"},
                                                   {'C', "callback_didCompleteAdWithTag"},
                                                   {'F', "callback_didFailToCompleteAdWithTag"},
                                                   {'H', "callback_didHideAdWithTag"}};
        for (const char action : script) {
            mTrace += action;
            // The callback writes into the shared trace, so the mark lands right after the action
            // during which the answer came.
            if (action == 'R') application().ShowIncentivizedAd([this](bool earned) { mTrace += earned ? '+' : '-'; });
            if (action == '.') RunFor(1.1);
            if (messages.contains(action)) Deliver(messages.at(action));
        }
        // Hands over the trace and empties it, so the next script starts clean; a later answer
        // goes into the next trace.
        return std::exchange(mTrace, {});
    }

    std::shared_ptr<ScriptedBridge> mBridge;
    std::string mTrace;
};

// The later of completion and failure wins: "SCFH" fails, "SFCH" pays. Completion before the
// showing is forgotten, but counts if no showing is reported at all. Closed without a result, the
// advert waits: a result after 1.1 s still counts, and by 2.2 s the request has failed, even if a
// second Hide arrives meanwhile. A repeated request replaces the earlier one, which gets no answer
// of its own.
TEST_F(AndroidTest, EveryOrderOfAdvertMessagesGivesItsOneResult) {
    for (const std::string expected :
         {"RSCH+...", "RSFH-...", "RSCFH-...", "RSFCH+...", "RSH.C+...", "RSH.F-...", "RSH..-.", "RSH..-C...",
          "RSHC+F...", "RCSH-...", "RCH+...", "RFH-...", "RSCH+RH..-.", "RSH.H.-...", "RSH.R...CH+", "RRSCH+H..."}) {
        std::string script = expected;
        // The script is the expected trace without its answers, so each row is written only once.
        std::erase_if(script, [](char mark) { return mark == '+' || mark == '-'; });
        EXPECT_EQ(PlayAdvert(script), expected);
    }
}

TEST_F(AndroidTest, AClosedAdvertEndsAfterTenRealSecondsWhenTheGameClockStands) {
    Clock::setScale(0);
    // Nine pauses make 9.9 s, so the answer falls into the tenth. With the clock running it would
    // come in the second.
    EXPECT_EQ(PlayAdvert("RSH..........."), "RSH..........-.");
}

TEST_F(AndroidTest, AnInterstitialSilencesTheGameAndCompletesWhenItCloses) {
    const auto show = [&](char mark) { application().ShowInterstitialAd([this, mark] { mTrace += mark; }); };
    show('1');
    show('2');
    EXPECT_EQ(PlayAdvert("S"), "S");
    EXPECT_EQ(Mixer::volume(), 0);
    // The second request replaced the first, so only its mark appears, and the second Hide does
    // not repeat it.
    EXPECT_EQ(PlayAdvert("HH"), "H2H");
    EXPECT_EQ(Mixer::volume(), 1);

    mBridge->setAdverts(ScriptedBridge::Adverts::none);
    // With no advert to show, the completion runs at once, so the caller is not left waiting.
    show('3');
    EXPECT_EQ(mTrace, "3");
}

TEST_F(AndroidTest, ScriptedAdvertsPayWithinThreeFrames) {
    mBridge->setAdverts(ScriptedBridge::Adverts::automatic);
    // The returned trace is dropped, so the plus checked below must have arrived during the three
    // frames.
    PlayAdvert("R");
    Step(3);
    EXPECT_EQ(mTrace, "+");
}

TEST_F(AndroidTest, AdvertsThatAreSwitchedOffNeverReachTheBridge) {
    application().ReceiveRemoteParams(R"({"ads": false})");
    application().ShowBanner(false);
    application().ShowInterstitialAd();
    EXPECT_FALSE(application().IsIncentivizedAdAvailable());
    // The question about availability is answered without asking the bridge either.
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AndroidTest, TheChannelIsAskedForUntilItIsKnown) {
    // A channel may come by name in any case or by number. Unknown names and numbers give none.
    for (const auto& [answer, channel] : {std::pair{"ANDROID_OPPO", Channel::android_oppo},
                                          {"3", Channel::ios_pelto},
                                          {"none", Channel::none},
                                          {"corner_shop", Channel::none},
                                          {"99", Channel::none}}) {
        Restart();
        mBridge = ScriptedBridge::Install(answer);
        EXPECT_EQ(application().channel(), channel) << answer;
        mBridge->setAnswer("GetChannel", "android_vivo");
        // A known channel is kept even when the answer changes, while none is not remembered and
        // the bridge is asked again.
        EXPECT_EQ(application().channel(), channel == Channel::none ? Channel::android_vivo : channel) << answer;
    }
    EXPECT_THAT(mLog.Take(Log::Level::warning), Contains(HasSubstr("corner_shop")));
}

TEST_F(AndroidTest, AnalyticsTravelFlattened) {
    application().AnalyticsCustom("a", {{"n", 20}, {"how", "task"}, {"share", 1 / 3.0f}, {"at", Channel::ios_pelto}});
    application().AnalyticsCustom("b", AnalyticsParameters{});
    application().AnalyticsCustomWithEventToken("c", "token");
    EXPECT_THAT(TakeCalls(),
                ElementsAre(R"(AnalyticsCustom["a","n#%#20#%#how#%#task#%#share#%#0.3333333#%#at#%#ios_pelto"])",
                            R"(AnalyticsCustom["b",""])", R"(AnalyticsCustom["c",null])",
                            R"(AnalyticsCustomWithEventToken["c","token"])"));
}

TEST_F(AndroidTest, TheVibrationSwitchIsRemembered) {
    application().TapticImpact(TapticImpactType::Heavy);
    EXPECT_THAT(TakeCalls(), ElementsAre("TapticImpactHeavy[]"));
    application().setIsTapticImpactOpened(false);
    Restart();
    // The restarted application needs a bridge, and the switch has to come from the store.
    Start();
    application().TapticImpact(TapticImpactType::Heavy);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(AndroidTest, ARealNameResultReachesTheLastCallerOnce) {
    MockFunction<void(RealNameVerifiedResult)> first;
    MockFunction<void(RealNameVerifiedResult)> second;
    EXPECT_CALL(first, Call).Times(0);
    // Without Times this expects exactly one call, so the second message below would fail the test
    // if it got through.
    EXPECT_CALL(second, Call(RealNameVerifiedResult::FailNotMatch));
    application().DealRealNameVerified(first.AsStdFunction());
    application().DealRealNameVerified(second.AsStdFunction());
    Deliver("callback_realNameVerified", "-6");
    Deliver("callback_realNameVerified", "1");
}

TEST_F(AndroidTest, ReportsAreReadPieceByPieceAndMalformedOnesOnlyLogged) {
    application().onRealNameVerifiedInfoGetted.Add([&](RealNameVerifiedModel model) {
        mTrace += fmt::format("{:d}{:d} ", model.isRealNameVerified, model.isAdult);
    });
    application().onAntiAddictionNotified.Add([&](AntiAddictionResultModel model) {
        mTrace += fmt::format("{} {} {}", model.remainingTime, EnumName(model.antiAddictionPolicy),
                              EnumName(model.limitType));
    });
    // The unreadable "yes" counts as false while the field after it is still read. A payload with
    // a missing field is logged and not announced.
    for (const char* payload : {"1#%#0", "yes#%#1", "1"}) Deliver("callback_realNameVerifiedInfoGetted", payload);
    for (const char* payload : {"600#%#3#%#1", "600#%#3", "600#%#x#%#1"}) {
        Deliver("callback_antiAddictionNotified", payload);
    }
    Deliver("callback_unheardOf");
    EXPECT_EQ(mTrace, "10 01 600 UserGuest TimeUsed");
    // One error each for the lone "1", the two bad anti-addiction payloads and the unknown
    // message.
    EXPECT_THAT(TakeErrors(), SizeIs(4));
}

TEST_F(AndroidTest, ThePartnerConfigurationGoesThroughTheActivity) {
    for (const char mark : {'1', '2'}) {
        application().InitPlendaAdConfigWithGameAccountId("me", true, 0, [this, mark] { mTrace += mark; });
    }
    EXPECT_EQ(mBridge->TakeCalls().back().className, "com.veskgame.AppActivity");
    // Only the later caller is told, within the first 1.1 s.
    EXPECT_EQ(PlayAdvert(".."), ".2.");

    mBridge->setAnswer("GetPlendaAdConfigWithPlacementID", R"({"kind": "video", "count": 2})");
    // The number arrives as text like the other values; broken JSON gives an empty map.
    EXPECT_THAT(application().GetPlendaAdConfigWithPlacementID("p"),
                ElementsAre(Pair("count", "2"), Pair("kind", "video")));
    mBridge->setAnswer("GetPlendaAdConfigWithPlacementID", "{");
    EXPECT_THAT(application().GetPlendaAdConfigWithPlacementID("p"), IsEmpty());
}

TEST_F(AndroidTest, RemindersKeepClearOfTheNight) {
    // From 10:00 the waits lead to the same hour tomorrow, to 12:00 after two, four and six days,
    // and to 18:00 after three, five and seven. At 23:30 the first one moves back to 22:00, 22.5
    // hours ahead. At 03:00 the day before still counts as today, so the first falls at 22:00 the
    // same day and the others come a day earlier.
    const std::pair<const char*, std::array<double, 7>> hoursAhead[] = {
        {"2027-01-05T10:00:00", {24, 50, 98, 146, 80, 128, 176}},
        {"2027-01-05T06:00:00", {24, 54, 102, 150, 84, 132, 180}},
        {"2027-01-05T23:30:00", {22.5, 36.5, 84.5, 132.5, 66.5, 114.5, 162.5}},
        {"2027-01-05T03:00:00", {19, 33, 81, 129, 63, 111, 159}}};
    for (const auto& [now, hours] : hoursAhead) {
        Calendar::setSource([time = Calendar::Parse(now)] { return time; });
        mLog.Take(Log::Level::info);
        application().AddCommonLocalNotifications("a|||b", "noon", "evening");
        std::vector<Matcher<std::string>> expected;
        // The text "a|||b" offers alternatives of which one is used, hence the pattern that
        // accepts either.
        for (const char* text : {"(a|b)", "noon", "noon", "noon", "evening", "evening", "evening"}) {
            // The number of matchers so far is the index of the current reminder.
            const double wait = hours[expected.size()] * 3600;
            expected.push_back(MatchesRegex(fmt::format("AddLocalNotification:{}  wait:{}s", text, wait)));
        }
        EXPECT_THAT(mLog.Take(Log::Level::info), ElementsAreArray(expected)) << now;
    }
}

TEST_F(AndroidTest, OnlineTimeCountsTheForegroundOnly) {
    const auto report = [](int seconds) {
        return fmt::format(R"(AnalyticsCustom["Event_GameRunTime","time#%#{}"])", seconds);
    };
    mFramesPerSecond = 10;
    Clock::setScale(0);
    // These 40 seconds count although the game clock stands still.
    RunFor(40);
    Clock::setScale(1);
    RunFor(35);
    mRuntime->ChangeFocus(false);
    RunFor(600);
    mRuntime->ChangeFocus(true);
    RunFor(2);
    // 40 + 35 + 2 = 77; the 600 seconds without focus are left out.
    EXPECT_FLOAT_EQ(application().TotalOnlineTime(), 77);
    Restart();
    // Each report carries only the time since the previous one: 70, then the 5 left of 75 when the
    // focus goes, then the last 2. The old bridge can still be read because the fixture holds on
    // to it.
    EXPECT_THAT(TakeCalls(), ElementsAre(report(70), report(5), report(2)));
    EXPECT_FLOAT_EQ(Store::GetFloat("_vesk_total_online_time_"), 77);
}

}  // namespace
}  // namespace rumble
