/*
 * Exercises application startup and its reactions to focus changes and native messages, against a
 * scripted bridge in place of the platform. Start installs the bridge and then creates the
 * application; the tests go on to compare the recorded bridge calls, log lines, errors or
 * resulting state with what they expect.
 */
#include "app/GameApplication.h"
#include "data/GameManager.h"
#include "data/tables/MessageTemplate.h"
#include "engine/core/files/Resources.h"
#include "engine/io/Device.h"
#include "engine/scene/World.h"
#include "framework/platform/VeskApplication.h"
#include "playtest/ScriptedBridge.h"
#include "support/EngineTest.h"

namespace rumble {
namespace {

using namespace testing;

class GameApplicationTest : public EngineTest {
protected:
    void Start(std::string channel = "android_huawei") {
        // Has to be in place before Instance, whose startup already calls the bridge.
        mBridge = ScriptedBridge::Install(std::move(channel));
        GameApplication::setStartupScene("");
        GameApplication::Instance();
    }

    // Takes the calls made since the last time, so that a later check sees just the new ones.
    std::vector<std::string> TakeMethods() {
        std::vector<std::string> methods;
        for (const NativeBridge::Call& call : mBridge->TakeCalls()) methods.push_back(call.method);
        return methods;
    }

    std::shared_ptr<ScriptedBridge> mBridge;
};

TEST_F(GameApplicationTest, StartsOnceInOrderAndOutlivesScenes) {
    Start();
    std::vector<std::string> methods = TakeMethods();
    // Left out of the comparison, which covers the order of the other calls.
    std::erase(methods, "SetKeyValue2NativeCode");
    EXPECT_THAT(methods, ElementsAre("GetChannel", "AnalyticsCustom", "Login", "RegisterAntiAddictionService",
                                     "GetRealNameVerifiedInfo"));

    AddResource("Scenes/Empty.scene", "[]");
    World::LoadScene("Empty");
    Step();
    EXPECT_EQ(&GameApplication::Instance().node(), World::FindActive(VeskApplication::kNodeName));
    // No bridge calls after a scene change show that startup did not run again.
    EXPECT_THAT(TakeMethods(), IsEmpty());
}

TEST_F(GameApplicationTest, TheChannelHasASayInTheLanguage) {
    // The channel can override the device: Traditional Chinese gives its own table on ios_appstore
    // but StringTemplate_Chinese on android_huawei.
    const std::tuple<const char*, Language, const char*> cases[] = {
        {"ios_pelto", Language::German, "StringTemplate_Chinese"},
        {"android_googleplay", Language::ChineseSimplified, "StringTemplate"},
        {"ios_appstore", Language::ChineseTraditional, "StringTemplate_ChineseTraditional"},
        {"android_googleplay", Language::Korean, "StringTemplate_Korean"},
        {"android_huawei", Language::ChineseTraditional, "StringTemplate_Chinese"}};
    for (const auto& [channel, language, table] : cases) {
        // Each case needs a fresh application, with the language set before it starts.
        Restart();
        Device::setLanguage(language);
        Start(channel);
        const std::string& text = MessageTemplate::Require("notify:nextday")->text->text;
        EXPECT_TRUE(Resources::Read(fmt::format("{}", table), ".txt").find(text) != std::string::npos) << table;
    }
}

TEST_F(GameApplicationTest, LosingFocusReplacesTheReminders) {
    Start();
    // Empties the log of startup lines, as the check below expects an exact list.
    mLog.Take(Log::Level::info);
    mRuntime->ChangeFocus(false);
    // One clear followed by seven reminders: the first of the eight matchers is replaced below.
    std::vector<Matcher<std::string>> expected(8, StartsWith("AddLocalNotification:"));
    expected.front() = "ClearAllLocalNotifications";
    EXPECT_THAT(mLog.Take(Log::Level::info), ElementsAreArray(expected));
    mRuntime->ChangeFocus(true);
    EXPECT_THAT(mLog.Take(Log::Level::info), ElementsAre("ClearAllLocalNotifications"));
}

TEST_F(GameApplicationTest, OnlyAKnownAgeLiftsTheNeedForARealName) {
    // The rows share one session and depend on their order: 1#%#1 gives false at first, but true
    // once 0#%#0 has come in.
    const std::tuple<const char*, const char*, bool> reports[] = {
        {"callback_realNameVerifiedInfoGetted", "1#%#1", false},
        {"callback_realNameVerifiedInfoGetted", "0#%#0", true},
        {"callback_realNameVerifiedInfoGetted", "1#%#1", true},
        {"callback_antiAddictionNotified", "600#%#3#%#0", true},
        {"callback_antiAddictionNotified", "600#%#2#%#0", false}};
    Start();
    for (const auto& [message, payload, needed] : reports) {
        ScriptedBridge::Message(message, payload);
        Step();
        EXPECT_EQ(GameManager::needRealNameVerified(), needed) << payload;
    }
}

TEST_F(GameApplicationTest, AMissingTableEndsTheRunAndIsNamed) {
    // Adding and then removing the file makes the table missing rather than empty.
    AddResource("LevelTemplate.txt", "");
    std::filesystem::remove(Resources::FileOf("LevelTemplate", ".txt"));
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot start"), HasSubstr("LevelTemplate"))));
    EXPECT_EQ(Run::exitCode(), EXIT_FAILURE);
}

}  // namespace
}  // namespace rumble
