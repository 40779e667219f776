/*
 * Runs the promotion service against a loopback server, from the launch request and the cards of
 * its sites, through the cached video, to the display and click reports. PromotionService holds
 * the server, its answers and a generated film, and is mixed into both a bare engine test and a
 * whole playthrough. PromotionTest serves good answers from its constructor; a test replaces those
 * it needs before Launch(), since requests go out during its steps. The eviction rules of the
 * cache are also checked alone, on files of set size and age.
 */
#include "engine/core/Format.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Device.h"
#include "engine/io/Store.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/platform/BuildSettings.h"
#include "framework/promotion/MoreGameCache.h"
#include "framework/promotion/MoreGameManager.h"
#include "framework/promotion/MoreGameView.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/PlaythroughTest.h"

#include <thread>

namespace rumble {
namespace {

using namespace testing;

const std::string kApi = "/api/sdk/v3/";

class PromotionService {
protected:
    // A complete and valid answer, which tests alter field by field. "siteId" is a string here
    // although the reports send it as a number, and adsetId does not fit into 32 bits.
    Json Card() const {
        Json card = Json::parse(R"({"code": 0, "data": {"siteId": "12", "adsetId": 5000000000,
            "frequencyDuration": 86400, "frequencyLimit": 2, "material": {"adId": 7, "videoHash": "a-B_1",
            "url": "https://example.org/kites", "title": "Kite Club", "description": "Fly high"}}})");
        card["data"]["material"]["videoUrl"] = mServer.address() + "/clip";
        return card;
    }

    void Answer(const std::string& endpoint, std::string body, int status = 200) {
        mServer.Serve(kApi + endpoint, {std::move(body), status});
    }

    /// Green on top; below it red, and then blue.
    static std::string MakeClip() {
        const TemporaryFolder folder;
        const FilePath file = folder.path() / "clip.mp4";
        // Two pieces of 0.3 s are joined, and the lime box covers the top 16 of 48 rows, a third
        // of the picture.
        const std::string command =
            "ffmpeg -v error -f lavfi -i \"color=red:64x48:d=0.3[a];color=blue:64x48:d=0.3[b];"
            "[a][b]concat,drawbox=h=16:c=lime:t=fill\" -pix_fmt yuv420p " +
            file.string();
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(file);
    }

    /// Steps until the decoder's thread has brought it about.
    static bool Eventually(auto& game, const std::function<bool()>& condition) {
        // The decoder works in real time, so each step is preceded by a sleep. With 5000 tries of
        // 2 ms, a condition that never comes true is given up after 10 s or a little more.
        for (int tries = 0; tries < 5000 && !condition(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            game.Step();
        }
        return condition();
    }

    LoopbackServer mServer;
};

constexpr uintmax_t kMegabyte = 1 << 20;

/// A video of that size, as old as that; it takes no room on the disk.
void PutVideo(const FilePath& file, uintmax_t megabytes, std::chrono::hours age) {
    std::filesystem::create_directories(file.parent_path());
    // The file has to exist before it can be resized, and its time is set last because resizing
    // would renew it.
    Files::Replace(file, "");
    std::filesystem::resize_file(file, megabytes * kMegabyte);
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

std::vector<std::string> VideosIn(const FilePath& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().stem());
    // A directory iterator promises no order, so the names are sorted before they are compared.
    std::ranges::sort(names);
    return names;
}

uintmax_t MegabytesIn(const FilePath& folder) {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    // Rounds down to whole megabytes, so a film of a few kilobytes does not show in the sum.
    return bytes / kMegabyte;
}

TEST(MoreGameCache, TheOldestGoFirstButNeverOneInUseAndWhatCannotFitIsRefused) {
    const TemporaryFolder folder;
    const auto video = [&](const char* name) { return folder.path() / fmt::format("{}.mp4", name); };
    PutVideo(video("shown"), 20, std::chrono::hours(4));
    PutVideo(video("old"), 20, std::chrono::hours(3));
    PutVideo(video("older than new"), 20, std::chrono::hours(2));
    PutVideo(video("new"), 5, std::chrono::hours(1));
    // "shown" is the oldest but in use, so "old" goes first. That leaves 45 MB, still too much
    // with 10 to come, so "older than new" goes as well and 25 MB remain.
    EXPECT_TRUE(MoreGameCache::MakeRoom(folder.path(), 10 * kMegabyte, {video("shown")}));
    EXPECT_THAT(VideosIn(folder.path()), ElementsAre("new", "shown"));
    // 25 MB kept and 25 to come still fit, so nothing is removed.
    EXPECT_TRUE(MoreGameCache::MakeRoom(folder.path(), 25 * kMegabyte, {video("shown")}));
    EXPECT_THAT(VideosIn(folder.path()), ElementsAre("new", "shown"));
    // 40 MB do not fit beside the 20 in use. The call returns false, though by then "new" has been
    // removed.
    EXPECT_FALSE(MoreGameCache::MakeRoom(folder.path(), 40 * kMegabyte, {video("shown")}));
    EXPECT_THAT(VideosIn(folder.path()), ElementsAre("shown"));
}

// Step is made public because Eventually(), which belongs to the other base, calls it from
// outside.
class PromotionTest : public EngineTest, public PromotionService {
public:
    using EngineTest::Step;

protected:
    PromotionTest() {
        // The site is listed twice, yet the tests expect a single adList request for it.
        Answer("appLaunch", R"({"code": 0, "data": ["home", "home"]})");
        Answer("adList", Card().dump());
        // These bytes are no playable video, but they are cached all the same; tests that look at
        // the picture serve a real clip.
        mServer.Serve("/clip", {"no film"});
    }

    void Launch() {
        // Begins a new run on top of what earlier ones stored, so a test may launch repeatedly and
        // find the user id and the cached video again.
        Restart();
        // The server's patience with a stepped clock ends with the run.
        Http::setPatience(std::chrono::seconds(5));
        // Reads mNow at each call, so a test moves the calendar by changing that member.
        Calendar::setSource([this] { return mNow; });
        BuildSettings::current().promotionAddress = mServer.address();
        manager().Setup("key", "shop");
        // A second setup has no effect: the requests go on carrying "key" and "shop".
        manager().Setup("other key", "other shop");
        Step(5);
    }

    static MoreGameManager& manager() { return MoreGameManager::Instance(); }
    // Returns null when no card may be shown, for instance while one is up or after the daily cap,
    // so using the result directly presumes a ready card.
    static MoreGameView* Show() { return manager().ShowWithSite("home", "UI/Prefabs/MoreGame", Node::Create("page")); }
    // The file is named after the card's videoHash, which is why a hash with path parts in it must
    // be refused.
    static FilePath CachedVideo() { return Files::persistentFolder() / "MoreGame/a-B_1.mp4"; }

    /// The last names of the paths that were asked for during that time, and since the last look.
    std::string Asked(double seconds = 0.1) {
        RunFor(seconds);
        std::string names;
        // Keeps the slash, so "/api/sdk/v3/appLaunch" followed by "/api/sdk/v3/adList" reads
        // "/appLaunch/adList".
        for (const auto& request : mServer.TakeRequests()) names += request.target.substr(request.target.rfind('/'));
        return names;
    }

    // One minute before midnight; it stands still until a test moves it.
    LocalTime mNow = Calendar::Parse("2027-01-05T23:59:00");
};

TEST_F(PromotionTest, ACardIsFetchedShownAndClickedWithTheseBodies) {
    Launch();
    std::string opened;
    Device::setLinkOpener([&](const std::string& link) { return !(opened = link).empty(); });
    const bool wifi = Device::onLocalNetwork();
    const Node& card = Show()->node();
    EXPECT_EQ(Show(), nullptr);
    EXPECT_EQ(card.DirectChild("Title").Get<Text>().text(), "Kite Club");
    Step(2);
    card.Get<Button>().onClick();
    Step(2);
    EXPECT_EQ(opened, "https://example.org/kites");

    const std::string user = Store::GetString("mg_UserId");
    EXPECT_THAT(user, MatchesRegex("639[0-9]{11}-[0-9]+"));
    // Doubled braces are the formatter's escape for single ones. The last two pairs close "info"
    // and then the whole body, so each expected body below only needs its own beginning.
    const std::string info = fmt::format(
        R"("info":{{"advertisingId":"{}","os":"Android OS","osVersion":"{}","apiKey":"key","bundleId":"{}",)"
        R"("appVersion":"{}|3.0.4","channel":"shop","language":"English","model":"{}","userId":"{}","wifi":{}}}}})",
        Device::identifier(), Device::operatingSystem(), Device::applicationId(), Device::applicationVersion(),
        Device::model(), user, wifi);
    std::vector<std::string> sent;
    for (auto request : mServer.TakeRequests()) {
        sent.push_back(request.method + request.target + request.body);
        EXPECT_EQ(request.headers["Content-Type"], request.method == "POST" ? "application/json" : "");
    }
    // The order counts too: the display report follows the showing, and the click comes last. The
    // site id "12" of the card is sent as the number 12.
    EXPECT_THAT(sent, ElementsAre("POST" + kApi + R"(appLaunch{"firstGame":true,)" + info,
                                  "POST" + kApi + R"(adList{"site":"home",)" + info, "GET/clip",
                                  "POST" + kApi + R"(display{"siteId":12,"adId":7,)" + info,
                                  "POST" + kApi + R"(click{"siteId":12,"adId":7,)" + info));

    Launch();
    EXPECT_EQ(Asked(), "/appLaunch/adList") << "the video is cached";
    EXPECT_TRUE(manager().IsReady());
    EXPECT_FALSE(manager().firstGame());
    EXPECT_EQ(Store::GetString("mg_UserId"), user);
}

TEST_F(PromotionTest, EachFailedStepIsRetriedAfterDoublingDelays) {
    Answer("appLaunch", "", 500);
    Answer("adList", R"({"code": 3})");
    mServer.Serve("/clip", {"", 404});
    Launch();
    // Attempts fall at about 0, 2 and 6 s for the launch, 6 and 8 s for the card, and 8, 12 and 20
    // s for the video. The video carries on the card's doubling, 2, 4, 8, instead of starting
    // again at 2, and the windows below are cut between these moments.
    EXPECT_EQ(Asked(5.5), "/appLaunch/appLaunch");
    Answer("appLaunch", R"({"code": 0, "data": ["home"]})");
    EXPECT_EQ(Asked(1), "/appLaunch/adList");
    Answer("adList", Card().dump());
    EXPECT_EQ(Asked(5), "/adList/clip");

    mServer.Serve("/clip", {"film"});
    // A folder under the video's name makes the write fail although the download succeeds, and
    // that counts as a failed step like the others.
    std::filesystem::create_directory(CachedVideo());
    EXPECT_EQ(Asked(8), "/clip");
    EXPECT_FALSE(manager().IsReady()) << "the video could not be written";
    std::filesystem::remove(CachedVideo());
    EXPECT_EQ(Asked(1), "/clip");
    EXPECT_TRUE(manager().IsReady());
    EXPECT_EQ(Files::Read(CachedVideo()), "film");
}

TEST_F(PromotionTest, TheCacheStaysWithinItsSizeAndTheServiceToItsFirstSites) {
    Json sites = Json::array();
    // Of the 20 sites offered the service takes eight, site0 to site7. Each gets the same card, so
    // all of them share the one file "a-B_1".
    for (int site = 0; site < 20; ++site) sites.push_back(fmt::format("site{}", site));
    Answer("appLaunch", Json{{"code", 0}, {"data", sites}}.dump());
    const FilePath folder = CachedVideo().parent_path();
    // Five files of 15 MB make 75 MB. The two oldest have to go before the new video fits, which
    // leaves 45 MB and the small film.
    for (int hours = 5; hours >= 1; --hours)
        PutVideo(folder / fmt::format("{}h.mp4", hours), 15, std::chrono::hours(hours));
    Launch();
    const std::string asked = Asked(3);
    EXPECT_EQ(std::ranges::count(Split(asked, "/"), "adList"), 8);
    EXPECT_LE(MegabytesIn(folder), MoreGameCache::kLargestBytes / kMegabyte);
    EXPECT_THAT(VideosIn(folder), ElementsAre("1h", "2h", "3h", "a-B_1"));
    EXPECT_TRUE(manager().IsReady("site7"));
    EXPECT_FALSE(manager().IsReady("site8"));
}

TEST_F(PromotionTest, TheDailyCapLiftsAtMidnight) {
    Launch();
    for (int view = 0; view < 2; ++view) {
        ASSERT_NE(Show(), nullptr);
        manager().Hide();
        Step(5);
    }
    EXPECT_EQ(Store::GetInt("mg_5000000000_739985"), 2);
    // Waiting does not lift the cap by itself, since the calendar still stands at 23:59.
    RunFor(3);
    EXPECT_EQ(Show(), nullptr);
    // Moves the calendar to 00:00 of the next day; the card may take a few seconds of running to
    // become available again.
    mNow += std::chrono::minutes(1);
    RunFor(4);
    EXPECT_NE(Show(), nullptr);
}

TEST_F(PromotionTest, AHostileOrTruncatedCardEndsTheFetch) {
    const auto with = [&](const std::string& path, Json value) {
        Json card = Card();
        card[Json::json_pointer("/data/" + path)] = std::move(value);
        return card.dump();
    };
    // Each answer breaks one rule: a hash that leads out of the cache folder, is empty or has 129
    // letters, a title that is null, a limit beyond 32 bits, an id that is no number, a text cut
    // short, an array in place of an object, and too deep a nesting.
    for (const std::string& answer :
         {with("material/videoHash", "../escape"), with("material/videoHash", ""), with("material/title", nullptr),
          with("material/videoHash", std::string(129, 'a')), with("frequencyLimit", 5e10), with("siteId", "x"),
          Card().dump().substr(0, 90), std::string("[]"), TooDeepJson()}) {
        Answer("adList", answer);
        Launch();
        // 2.5 s reach past the first retry wait of 2 s, so a single adList shows that the card is
        // given up, and the missing /clip that no video is fetched for it.
        EXPECT_EQ(Asked(2.5), "/appLaunch/adList") << answer.substr(0, 100);
        EXPECT_THAT(TakeErrors(), SizeIs(1)) << answer.substr(0, 100);
        EXPECT_FALSE(manager().IsReady());
    }
}

TEST_F(PromotionTest, ARefusedOrMalformedLaunchIsNotRepeated) {
    // A refusal with code 1 is a well-formed answer and logs no error, while data of the wrong
    // type or a truncated text logs one.
    for (const auto& [answer, errors] : {std::pair{R"({"code": 1, "msg": "no"})", 0},
                                         {R"({"code": 0, "data": "home"})", 1},
                                         {R"({"code": 0, "data": ["ho)", 1}}) {
        Answer("appLaunch", answer);
        Launch();
        EXPECT_EQ(Asked(2.5), "/appLaunch") << answer;
        EXPECT_THAT(TakeErrors(), SizeIs(errors)) << answer;
        // A launch that was not accepted does not use up the first game, even across the restarts
        // of this loop.
        EXPECT_TRUE(manager().firstGame());
    }
}

TEST_F(PromotionTest, ALaunchWithoutAnAddressFailsLikeALostConnectionAndIsRetried) {
    // Launch() is not used here because it would set the address before the first attempt.
    manager().Setup("key", "shop");
    EXPECT_EQ(Asked(1), "");
    Http::setPatience(std::chrono::seconds(5));
    BuildSettings::current().promotionAddress = mServer.address();
    // The retry is due 2 s after the first attempt, within this window from 1 to 2.5 s, and it
    // uses the address set in the meantime.
    EXPECT_EQ(Asked(1.5), "/appLaunch/adList/clip");
}

TEST_F(PromotionTest, TheVideoLoopsUprightAndABrokenOneLeavesItsAreaEmpty) {
    const std::string clip = MakeClip();
    mServer.Serve("/clip", {clip});
    Launch();
    Ref<Node> screen = Show()->node().DirectChild("VideoPlayer");
    // Heights count from the bottom: 0.2 lies in the part that changes colour and 0.9 in the green
    // bar, so a picture upside down would fail.
    const auto colorAt = [&](float height) { return screen->Get<RawImage>().texture()->Sample({0.5f, height}); };
    // Red, blue and red again can be seen in this order only if the film starts over.
    for (const Color& color : {Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(1, 0, 0, 1)})
        ASSERT_TRUE(Eventually(*this, [&] { return glm::distance(colorAt(0.2f), color) < 0.1f; }));
    EXPECT_THAT(colorAt(0.9f), IsNear(Color(0, 1, 0, 1), 0.1f));

    manager().Hide();
    Step(5);
    // The cached file is cut to half while no card is up, so the next showing opens the broken
    // film.
    Files::Replace(CachedVideo(), clip.substr(0, clip.size() / 2));
    screen = Show()->node().DirectChild("VideoPlayer");
    EXPECT_TRUE(Eventually(*this, [&] { return !screen->Get<VideoPlayer>().playing(); }));
    // An alpha of 0 means that nothing is drawn, not even a last frame of the earlier showing.
    EXPECT_EQ(colorAt(0.2f).a, 0);
    EXPECT_THAT(mLog.Take(Log::Level::warning), Contains(HasSubstr("cannot play")));
}

// Presets no answers, unlike PromotionTest, so a test has to serve its own before it launches the
// game.
class HomePromotionTest : public PlaythroughTest, public PromotionService {};

TEST_F(HomePromotionTest, TheHomePagePlaysTheCardAndATapDoesNotStartTheRace) {
    Answer("appLaunch", R"({"code": 0, "data": ["Moregame_home"]})");
    Answer("adList", Card().dump());
    mServer.Serve("/clip", {MakeClip()});
    mOptions.server = mServer.address();
    mOptions.values["gamePlayTimes"] = 1;
    Launch();
    const Texture& film = *game().Find("VideoPlayer").Get<RawImage>().texture();
    // The middle of the picture lies below the green bar, so blue there means that the second half
    // of the film is playing.
    ASSERT_TRUE(Eventually(game(), [&] { return film.Sample({0.5f, 0.5f}).b > 0.9f; }));
    game().Shot("home-promotion.png");
    ExpectTextsToFit();

    Tap("MoreGame");
    game().Wait(1);
    EXPECT_THAT(mServer.TakeRequests(), Contains(Field(&LoopbackServer::Request::target, kApi + "click")));
    // The card is still visible after the tap, so the tap did not pass through to the page and
    // start the race.
    EXPECT_TRUE(game().IsVisible("MoreGame"));
}

}  // namespace
}  // namespace rumble
