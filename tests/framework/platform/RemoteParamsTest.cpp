/*
 * Drives the application's remote configuration against a loopback server: first a country lookup
 * at /json/, then a document whose path may carry that country. The constructor points the build
 * settings at the server, which has to happen before Start() steps the application. Start() also
 * subscribes to the three outcomes and appends each to mEvents, so a test can compare their number
 * and order as one string. Documents are served beforehand or handed straight to
 * ReceiveRemoteParams.
 */
#include "engine/core/Run.h"
#include "engine/core/time/Clock.h"
#include "engine/io/Device.h"
#include "framework/platform/BuildSettings.h"
#include "framework/platform/VeskApplication.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace rumble {
namespace {

using namespace testing;

class RemoteParamsTest : public EngineTest {
protected:
    RemoteParamsTest() {
        BuildSettings::current().UseServer(mServer.address());
        BuildSettings::current().promotionAddress.clear();
    }

    static VeskApplication& application() { return VeskApplication::Instance(); }

    // The country comes with its leading dot, as in ".us"; when it is empty the path is the plain
    // one.
    static std::string ConfigPath(std::string_view country = {}) {
        return fmt::format("/RemoteConfiguration/{}{}.config", Device::applicationId(), country);
    }

    /// Starts the application and lets both of its requests be answered.
    void Start() {
        application().onGetRemoteParamsCompleted.Add([this] { mEvents += "completed "; });
        application().onGetRemoteParamsFailed.Add([this] { mEvents += "failed "; });
        application().onGetRemoteParamsError.Add([this] { mEvents += "error "; });
        Step(2);
    }

    void StartWith(std::string document) {
        mServer.Serve(ConfigPath(), {std::move(document)});
        Start();
    }

    // Compares only the start of the target, so a query behind the path is ignored. As the path
    // ends in ".config", a request with a country still does not match the plain path.
    static auto IsFor(const std::string& path) { return Field(&LoopbackServer::Request::target, StartsWith(path)); }

    LoopbackServer mServer;
    std::string mEvents;
};

TEST_F(RemoteParamsTest, OnlyTwoLettersCountAsACountry) {
    // Pairs the lookup's answer with the country part expected in the path. In UTF-8 "é" is two
    // bytes but not two letters, so a check of the length alone would let it through.
    const std::pair<std::string, const char*> cases[] = {{R"({"countryCode": "US"})", ".us"},
                                                         {R"({"countryCode": "../../admin"})", ""},
                                                         {R"({"countryCode": "/?"})", ""},
                                                         {R"({"countryCode": "é"})", ""},
                                                         {R"({"countryCode": 49})", ""},
                                                         {R"(["countryCode"])", ""},
                                                         {"<html>", ""},
                                                         {TooDeepJson(), ""}};
    Start();
    for (const auto& [answer, country] : cases) {
        mServer.TakeRequests();
        mServer.Serve("/json/", {answer});
        application().LaunchRemoteParamsServices();
        Step(2);
        EXPECT_THAT(mServer.TakeRequests(), ElementsAre(IsFor("/json/"), IsFor(ConfigPath(country) + "?2")))
            << answer.substr(0, 30);
    }
}

TEST_F(RemoteParamsTest, RetriesWithoutTheCountryAfterDoublingWaitsOfGameTime) {
    mServer.Serve("/json/", {R"({"countryCode": "de"})"});
    Start();
    mServer.TakeRequests();
    // At scale 0 the first wait does not run down: five seconds pass, and the loop below still
    // finds the full 2 s ahead of it.
    Clock::setScale(0);
    RunFor(5);
    Clock::setScale(1);
    for (const int wait : {2, 4, 8}) {
        EXPECT_THAT(mLog.Take(Log::Level::warning), ElementsAre(HasSubstr(fmt::format("失败 {}s", wait))));
        // Brackets the moment of the retry: for the wait of 4 s there is silence up to 3.9 s and
        // one request by 4.05 s.
        RunFor(wait - 0.1);
        EXPECT_THAT(mServer.TakeRequests(), IsEmpty());
        if (wait == 8) mServer.Serve(ConfigPath(), {"{}"});
        RunFor(0.15);
        EXPECT_THAT(mServer.TakeRequests(), ElementsAre(IsFor(ConfigPath())));
    }
    // A success ends the chain, so a further minute adds no event.
    RunFor(60);
    EXPECT_EQ(mEvents, "failed failed failed completed ");
}

TEST_F(RemoteParamsTest, EachReaderTakesItsOwnTypeOnly) {
    // 2147483648 is one above the largest 32-bit int and is refused, not wrapped, while
    // -2147483648 still fits. "1e2" is parsed as a real number, hence 100 for the float reader
    // alone.
    StartWith(R"({"ads": 0, "flag": true, "word": "true", "int": 5, "real": 5.0, "power": 1e2,
                  "lowest": -2147483648, "huge": 2147483648})");
    const auto readings = [](const char* key) {
        return fmt::format("{} {} {} {}", application().GetRemoteBool(key, false), application().GetRemoteInt(key, -1),
                           application().GetRemoteFloat(key, -1), application().GetRemoteString(key, "-"));
    };
    EXPECT_EQ(readings("flag"), "true -1 -1 -");
    EXPECT_EQ(readings("word"), "false -1 -1 true");
    EXPECT_EQ(readings("int"), "false 5 -1 -");
    EXPECT_EQ(readings("real"), "false -1 5 -");
    EXPECT_EQ(readings("power"), "false -1 100 -");
    EXPECT_EQ(readings("lowest"), "false -2147483648 -1 -");
    EXPECT_EQ(readings("huge"), "false -1 -1 -");
    EXPECT_EQ(readings("absent"), "false -1 -1 -");
    // "ads" is the number 0 here, not false, so it does not switch adverts off.
    EXPECT_TRUE(application().CanAdsByRemote());
    EXPECT_FALSE(Run::exitCode());
}

TEST_F(RemoteParamsTest, TheServerCanSwitchOffAdvertsAndTheGame) {
    StartWith(R"({"ads": false, "game_run": false})");
    EXPECT_FALSE(application().CanAdsByRemote());
    EXPECT_EQ(mEvents, "completed ");
    // The exit code is optional: empty means that the game runs on, while 0 is a code that has
    // been set.
    EXPECT_EQ(Run::exitCode(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(std::string(52, '#'))));
}

TEST_F(RemoteParamsTest, ADocumentThatIsNoObjectIsDroppedWithoutARetry) {
    StartWith("[1, 2]");
    application().ReceiveRemoteParams(R"({"game_run": false)");
    application().ReceiveRemoteParams(TooDeepJson());
    // Longer than the first retry wait of 2 s, so a retry would have added to mEvents.
    RunFor(5);
    EXPECT_EQ(mEvents, "error error error ");
    EXPECT_EQ(application().GetRemoteOriginalJsonData(), nullptr);
    EXPECT_FALSE(Run::exitCode());
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(StartsWith("Vesk云参数 json解析错误:"))));
}

}  // namespace
}  // namespace rumble
