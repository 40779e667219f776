/*
 * Holds the fuzz targets, each of which mangles one kind of outside input and hands it to the code
 * that reads it. All but the promotion target start a Game and send it through Play, which visits
 * the home page's panels and then races. Game ties a run to KeptResources: it borrows when Driver
 * calls onStart and keeps when it is destroyed. The mangled document reaches the game as a call,
 * as messages, as a settings file or as a staged asset, and FindFuzzTarget picks the target by
 * name.
 */
#include "fuzz/Targets.h"

#include "data/tables/AllTables.h"
#include "engine/core/Format.h"
#include "engine/core/files/TemporaryFolder.h"
#include "framework/platform/ABTestManager.h"
#include "framework/platform/VeskApplication.h"
#include "framework/promotion/MoreGameCache.h"
#include "framework/promotion/MoreGameMaterial.h"
#include "framework/promotion/MoreGameProtocol.h"
#include "fuzz/KeptResources.h"
#include "fuzz/Mangler.h"
#include "playtest/Autopilot.h"
#include "playtest/Driver.h"
#include "playtest/RawSettings.h"
#include "playtest/ScriptedBridge.h"
#include "playtest/StagedAssets.h"

#include <cstring>

namespace rumble {
namespace {

constexpr int kLevelsCleared = 9;
/// Coarser frames and looks just long enough for a panel to open reach all that finer and longer ones did, in fewer
/// frames; a shorter race reaches less.
constexpr int kFramesPerSecond = 10;
constexpr double kLookSeconds = 0.3;
constexpr double kRaceSeconds = 4;

/// The remote parameters, with every number that the game reads from them; GROUP stands for the A/B label that
/// begins an advert rule's name.
constexpr const char* kRemoteParams = R"({"ads": true, "ratingsGuide": true, "redeem": true, "challengeCost": 10,
    "GROUP_inter_end_open": true, "GROUP_inter_end_maxTimes": 5, "GROUP_inter_end_cdSeconds": 30,
    "GROUP_inter_end_openLevel": 2, "GROUP_banner_game_maxTimes": 5, "GROUP_reward_gem_getfree_maxTimes": 3,
    "GROUP_reward_shield_cdSeconds": 5, "gameRewardGetfreeMultiple": 4, "getfreeGemRewardMultiple": 2,
    "getfreeGemRewardCount": 50, "signinGetfreeMultiple": 3})";
/// Enough for a run at the cost above, so that a cost that the edits change is spent.
constexpr int kFlags = 12;

// One message to a line: its name up to the first space, then its argument.
constexpr const char* kMessages = R"(callback_didShowAdWithTag tag
callback_didCompleteAdWithTag tag
callback_didHideAdWithTag tag
callback_completeFacebookLogin 1234
callback_realNameVerified 1
callback_realNameVerifiedInfoGetted 1#%#0
callback_antiAddictionNotified 600#%#1#%#1)";

// The task archives are JSON inside a JSON string, so an edit such as 1004 to 99 damages the inner
// document while the outer one still parses.
constexpr const char* kStoredValues = R"({"gamePlayTimes": 9, "coin": 40, "gem": 241, "flag": 3,
    "SensitivityFactor": 0.5, "__next_signin_time__": "63934963200", "__signin__times__": 2,
    "_vesk_total_online_time_": 171.5, "abtest_v1.0.0": 1, "challengeLevelIndex": 0, "playRewardsVideoTimes": 8,
    "firstLaunchTicks": "639347400000166670", "motorscooter": 1, "motorscooterlevel": 5, "weaponfistlevel": 3,
    "selected_motorcycle_key": "scooter", "selected_weapon_key": "fist", "task_seekindex": 6,
    "task_refresh_time": "63934790400",
    "task_archives": "[{\"key\":\"1004\",\"state\":0,\"instanceValue\":1}]"})";

constexpr const char* kPromotionCard = R"({"code": 0, "data": {"adId": 7, "videoHash": "a-B_1", "title": "Kite Club",
    "videoUrl": "https://example.org/clip", "url": "https://example.org/kites", "description": "Fly high"}})";

DriverOptions Options(const FilePath& assets = Files::ShippedFolder()) {
    return {.values = {{"gamePlayTimes", kLevelsCleared}},
            .framesPerSecond = kFramesPerSecond,
            .channel = "android_googleplay",
            .assets = assets};
}

std::string Shipped(const std::string& file) { return Files::Read(Files::ShippedFolder() / "Game/Resources" / file); }

/// The game, started with what earlier inputs loaded, which keeps what it loads for the later ones.
class Game : public Driver {
public:
    // The base is initialized before the member, so WithKept reads the name before it is moved
    // away, whatever the order in which they are written.
    explicit Game(DriverOptions options, std::string mangled = {})
        : Driver(WithKept(std::move(options), mangled)), mMangled(std::move(mangled)) {}
    // Runs before Driver is torn down. An exception out of Play passes through here too, so an
    // input that fails midway still leaves what it loaded to later ones; one thrown while the game
    // is being constructed does not.
    ~Game() override { KeptResources::Keep(mMangled); }

private:
    static DriverOptions WithKept(DriverOptions options, const std::string& mangled) {
        // The lambda owns a copy of the name, as Driver may call it during its construction, when
        // mMangled does not exist yet.
        options.onStart = [mangled] { KeptResources::Lend(mangled); };
        return options;
    }

    std::string mMangled;
};

/// Looks into the home page's panels, and races a little; `challenge` begins a challenge run when the flags allow.
void Play(Driver& game, bool challenge = false) {
    game.Until("FullScreenEvent");
    // The order follows the way through the panels: one is opened, used and closed before the
    // next. With the closing button added below there are eight looks, and a ninth before the
    // race, which makes 2.7 seconds of game time.
    std::vector<const char*> buttons{"TaskPanel/close",     "TrialPanel/trial",  "TaskPanel/close", "signinBtn",
                                     "SigninPanel/getfree", "SigninPanel/close", "challengeBtn"};
    if (challenge) buttons.push_back("ChallengePanel/challenge");
    buttons.push_back("ChallengePanel/close");
    for (const char* button : buttons) {
        game.Wait(kLookSeconds);
        // Edits change which panels and buttons appear, so one that cannot be tapped now is passed
        // over and the walk goes on.
        if (game.CanTap(button)) game.Tap(button);
    }
    game.Wait(kLookSeconds);
    Race(game, kRaceSeconds);
}

void RemoteParams(Mangler& mangler) {
    DriverOptions options = Options();
    options.values["flag"] = kFlags;
    Game game(options);
    std::string params = kRemoteParams;
    // The label goes in before the mangling, so that the edits start from complete names.
    for (size_t at = params.find("GROUP"); at != std::string::npos; at = params.find("GROUP", at))
        params.replace(at, std::strlen("GROUP"), ABTestManager::abtValue());
    // Given before Play, so that the panels and the race already run under the edited parameters.
    VeskApplication::Instance().ReceiveRemoteParams(mangler.Mangle(params));
    Play(game, /*challenge=*/true);
}

void NativeMessages(Mangler& mangler) {
    Game game(Options());
    game.Until("FullScreenEvent");
    const std::string messages = mangler.Mangle(kMessages);
    for (const std::string_view line : Split(messages, "\n")) {
        // Without a space, find gives npos, and substr would throw for a start past the end.
        // Clamped to the line's length, it makes the whole line the name and leaves the argument
        // empty. For "callback_realNameVerified 1" the gap is 25, and the argument is "1" once
        // trimmed.
        const size_t gap = std::min(line.find(' '), line.size());
        ScriptedBridge::Message(std::string(line.substr(0, gap)), std::string(Trimmed(line.substr(gap))));
        game.Step();
    }
    Play(game);
}

/// The values are written to the settings file, as SQLite holds them, for the game to read at its start.
void StoredValues(Mangler& mangler) {
    // Declared before the game, so that it is destroyed after it and the folder lasts as long as
    // the run.
    const TemporaryFolder profile;
    WriteRawSettings(profile.path() / "settings.db", ParseJson(mangler.Mangle(kStoredValues)));
    DriverOptions options = Options();
    // Options gives gamePlayTimes a value of its own, which would compete with the mangled one in
    // the file.
    options.values.clear();
    options.profile = profile.path();
    Game game(options);
    Play(game);
}

void PlayWithMangled(const std::string& file, Mangler& mangler, int levelsCleared) {
    StagedAssets assets;
    assets.Put(file, mangler.Mangle(Shipped(file)));
    DriverOptions options = Options(assets.path());
    options.values["gamePlayTimes"] = levelsCleared;
    // Naming the file makes this run load it afresh from the staged folder, and stops later runs
    // from borrowing what was made of the damaged copy.
    Game game(options, file);
    Play(game);
}

void LevelFile(Mangler& mangler) { PlayWithMangled("Levels/coast_01.json", mangler, 0); }

void Tables(Mangler& mangler) {
    std::vector<std::string> files;
    AllTables::ForEach([&]<class Record> { files.push_back(fmt::format("{}.txt", TypeName<Record>())); });
    // The input's first byte picks the table and the rest edit it. The pick is a remainder by the
    // number of tables, so adding one changes which table a saved input reaches.
    PlayWithMangled(files[mangler.Choose(files.size())], mangler, kLevelsCleared);
}

/// A card's video comes into a cache that already holds the one on show and another, of sizes that the input chose.
void CacheVideo(const std::string& hash, size_t megabytes, size_t shownMegabytes, size_t otherMegabytes) {
    constexpr uintmax_t kMegabyte = 1 << 20;
    const TemporaryFolder folder;
    const FilePath shown = folder.path() / "shown.mp4";
    for (const auto& [file, size] : {std::pair{shown, shownMegabytes}, {folder.path() / "other.mp4", otherMegabytes}}) {
        Files::Replace(file, "");
        // Sets the length without writing the contents, so files of many megabytes cost little on
        // file systems that support sparse files.
        std::filesystem::resize_file(file, size * kMegabyte);
    }
    const FilePath video = folder.path() / (hash + ".mp4");
    const bool room = MoreGameCache::MakeRoom(folder.path(), megabytes * kMegabyte, {shown, video});
    // Measured after MakeRoom, so it counts what is left. With 10 MB on show, another file of 30
    // and a video of 20, removing the other one leaves 10, and 30 is held against the limit.
    uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) total += entry.file_size();
    const bool fits = total + megabytes * kMegabyte <= MoreGameCache::kLargestBytes;
    // MakeRoom must answer just as the folder's real size does, and must spare the video on show.
    // This aborts rather than throws, because the fuzzer's entry point catches exceptions as
    // ordinary outcomes and the mismatch would go unreported.
    if (room != fits || !std::filesystem::exists(shown)) std::abort();
}

void PromotionAnswer(Mangler& mangler) {
    constexpr size_t kSizes = 40;
    // The sizes, 0 to 39 MB, are drawn first because Mangle spends all the bytes that remain;
    // drawn afterwards, they would have no bytes of their own.
    const size_t megabytes = mangler.Choose(kSizes);
    const size_t shownMegabytes = mangler.Choose(kSizes);
    const size_t otherMegabytes = mangler.Choose(kSizes);
    const Json answer = ParseJson(mangler.Mangle(kPromotionCard));
    const Json* data = MoreGameProtocol::DataOf(answer);
    if (!data) return;
    const MoreGameMaterial material = MoreGameMaterial::Serialize(*data);
    CacheVideo(material.videoHash, megabytes, shownMegabytes, otherMegabytes);
}

const std::map<std::string_view, FuzzTarget> kTargets{{"remote", RemoteParams}, {"messages", NativeMessages},
                                                      {"store", StoredValues},  {"level", LevelFile},
                                                      {"tables", Tables},       {"promotion", PromotionAnswer}};

}  // namespace

// The names in the message are written out by hand, so a target added to kTargets has to be added
// there as well.
FuzzTarget FindFuzzTarget(std::string_view name) {
    if (!kTargets.contains(name))
        throw Error("FUZZ_TARGET must be remote, messages, store, level, tables or promotion");
    return kTargets.at(name);
}

}  // namespace rumble
