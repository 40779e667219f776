/*
 * Registers this installation with the promotion server, builds a group for the sites it lists and
 * puts a ready group on show as a card. Setup starts the launch routine, which either schedules
 * itself again after a failed request or hands the answer to ReadSites. The show methods let
 * groups refetch first, then refuse if a card is alive or no group is ready, and only then bind a
 * group to a new view. The view's display and click events come back here and go out as tracking
 * requests. All requests that carry the installation's description share one cached Json.
 */
#include "framework/promotion/MoreGameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Device.h"
#include "engine/io/Store.h"
#include "engine/scene/Templates.h"
#include "framework/platform/BuildSettings.h"
#include "framework/promotion/MoreGameCache.h"
#include "framework/promotion/MoreGameGroup.h"
#include "framework/promotion/MoreGameProtocol.h"
#include "framework/promotion/MoreGameView.h"

#include <ctime>

namespace rumble {
namespace {

using namespace MoreGameProtocol;

constexpr std::string_view kUserIdKey = "mg_UserId";
constexpr std::string_view kFirstGameKey = "mg_firstGame";

PerRun<Ref<MoreGameManager>> sInstance;

// Seconds east of UTC, so 3600 for a zone one hour ahead; NewUserId subtracts it from the
// calendar's time.
std::chrono::seconds OffsetFromUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return std::chrono::seconds(localtime_r(&now, &local)->tm_gmtoff);
}

// The first part is whole milliseconds, the remainder being dropped: 25,000 ticks give 2. The
// second part is seeded with the full tick count, so it also depends on the digits that the
// division loses.
std::string NewUserId() {
    constexpr int64_t kTicksPerMillisecond = 10'000;
    const int64_t ticks = Calendar::Ticks(Calendar::now() - OffsetFromUtc());
    // Not the game's source of chance, or a seed would give another race on the first launch than on later ones.
    return fmt::format("{}-{}", ticks / kTicksPerMillisecond, RandomSource(ticks).Int(0, INT32_MAX));
}

// An empty host must stay empty. Joined with an endpoint it would give a bare "adList", which no
// longer shows that there is no server.
std::string UrlOf(std::string_view endpoint) {
    const std::string host = MoreGameManager::c_UrlHost();
    return host.empty() ? host : host + std::string(endpoint);
}

}  // namespace

MoreGameManager& MoreGameManager::Instance() {
    return *sInstance ? **sInstance : Node::Create("__moregamemanager__").Add<MoreGameManager>();
}

std::string MoreGameManager::c_UrlHost() {
    return Http::Url(BuildSettings::current().promotionAddress, "/api/sdk/v3/");
}

void MoreGameManager::OnCreate() {
    *sInstance = this;
    node().KeepAcrossScenes();
    // An id is made only when none is stored, so the installation keeps the one it first got.
    if (Store::GetString(kUserIdKey).empty()) Store::SetString(kUserIdKey, NewUserId());
    mUserId = Store::GetString(kUserIdKey);
    // An earlier version let the cache grow without end.
    MoreGameCache::MakeRoom(moreGamePath(), 0, {});
    MoreGameView::onClick().Add(this, &MoreGameManager::OnTrackClick);
    MoreGameView::onDisplay().Add(this, &MoreGameManager::OnTrackDisplay);
}

void MoreGameManager::Setup(std::string apiKey, std::string channel) {
    if (std::exchange(mHasSetup, true)) return;
    // These fields must be filled before OnLaunch. The first InfoJsonData() call caches them, and
    // a later change would not reach the requests.
    mApiKey = std::move(apiKey);
    mChannel = std::move(channel);
    mVersion = fmt::format("{}|{}", Device::applicationVersion(), version);
    OnLaunch();
}

Routine MoreGameManager::Launch() {
    const Json body{{"firstGame", firstGame()}, {"info", InfoJsonData()}};
    const HttpCall call(Post(UrlOf(c_ApiAppLaunch), mHttpHeader, body));
    co_await call.answered();
    // Only a failed request is tried again. An answer in which the service declines goes to
    // ReadSites, which logs it and leaves it at that.
    if (!call.answer().failed()) co_return ReadSites(ParseJson(call.answer().body));
    Log::Info("MoreGame 位获取失败:{}", call.answer().error);
    // The delay doubles after it is used: the first failure waits 2 seconds, the second 4, the
    // third 8.
    CallAfter(mNextFetchDelay, &MoreGameManager::OnLaunch);
    mNextFetchDelay *= 2;
}

void MoreGameManager::ReadSites(const Json& answer) {
    const Json* data = DataOf(answer);
    if (!data) return Log::Warning("moregame 拉取失败:{}", TextOf(answer.at("msg")));
    // All are read first, so that a list of the wrong shape makes no groups.
    std::vector<std::string> sites;
    for (const Json& site : data->get_ref<const Json::array_t&>()) sites.push_back(TextOf(site));
    if (sites.size() > kMostSites)
        Log::Info("the promotion lists {} sites; the first {} are kept", sites.size(), kMostSites);
    for (const std::string& site : sites) AddGroup(site);
    // Cleared last, so a refusal or a wrong shape, which leaves this method earlier, still counts
    // the next launch as the first.
    setFirstGame(false);
    Log::Info("MoreGame 位获取完毕！");
}

void MoreGameManager::AddGroup(const std::string& site) {
    if (mGroups.size() >= kMostSites) return;
    // A site listed twice gets one group and takes up one of the eight places.
    if (std::ranges::any_of(mGroups, [&](const auto& group) { return group->siteName() == site; })) return;
    mGroups.emplace_back(node().Add<MoreGameGroup>())->Init(moreGamePath(), site, UrlOf(c_ApiAdList), mHttpHeader);
}

// The order of mGroups decides for an empty name. If A is not ready and B is, the empty name gives
// B, while "A" gives null.
MoreGameGroup* MoreGameManager::GetValidMoreGame(std::string_view site) const {
    for (const Ref<MoreGameGroup>& group : mGroups) {
        if (group->ready() && (site.empty() || group->siteName() == site)) return group.get();
    }
    return nullptr;
}

bool MoreGameManager::CanShow(std::string_view site) const { return !MoreGameView::last() && IsReady(site); }

void MoreGameManager::FetchAgainIfEvicted(std::string_view site) {
    for (const Ref<MoreGameGroup>& group : mGroups) {
        if (site.empty() || group->siteName() == site) group->FetchAgainIfEvicted();
    }
}

MoreGameView* MoreGameManager::ShowWithSite(std::string_view site, std::string_view path, Node& parent) {
    FetchAgainIfEvicted(site);
    // CanShow comes before Instantiate, so a refusal leaves no unused template under the parent.
    return CanShow(site) ? ShowInNode(site, Templates::Instantiate(path, &parent)) : nullptr;
}

MoreGameView* MoreGameManager::ShowInNode(std::string_view site, Node& rootNode) {
    FetchAgainIfEvicted(site);
    if (!CanShow(site)) return nullptr;
    auto& view = rootNode.Add<MoreGameView>();
    // GetValidMoreGame is asked directly, because the view just added already counts as the living
    // card and CanShow would now say no.
    view.setMoreGameGroup(*GetValidMoreGame(site));
    return &view;
}

void MoreGameManager::Hide() {
    if (const Ref<MoreGameView> view = MoreGameView::last()) view->node().DestroyNow();
}

std::set<FilePath> MoreGameManager::videosInUse() const {
    std::set<FilePath> videos;
    for (const Ref<MoreGameGroup>& group : mGroups) {
        if (group->state == MoreGameState::Displaying) videos.insert(group->material.videoFilePath);
    }
    return videos;
}

FilePath MoreGameManager::moreGamePath() const {
    const FilePath folder = Files::persistentFolder() / "MoreGame/";
    // A failure shows when a video is saved, and that is retried.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// The stored number is the reverse of the flag: 0 means first, 1 means that the service has
// answered.
bool MoreGameManager::firstGame() const { return Store::GetInt(kFirstGameKey) == 0; }
void MoreGameManager::setFirstGame(bool first) { Store::SetInt(kFirstGameKey, first ? 0 : 1); }

const Json& MoreGameManager::InfoJsonData() {
    // The description is built once and then reused. Only "wifi" is read afresh on each call, as
    // the connection can change during a run.
    if (!mInfoJsonData) mInfoJsonData = std::make_shared<Json>(DescribeInstallation());
    (*mInfoJsonData)["wifi"] = Device::onLocalNetwork();
    return *mInfoJsonData;
}

Json MoreGameManager::DescribeInstallation() const {
    return {{"advertisingId", Device::identifier()},
            {"os", "Android OS"},
            {"osVersion", Device::operatingSystem()},
            {"apiKey", mApiKey},
            {"bundleId", Device::applicationId()},
            {"appVersion", mVersion},
            {"channel", mChannel},
            {"language", EnumName(Device::language())},
            {"model", Device::model()},
            {"userId", mUserId}};
}

HttpRequest MoreGameManager::TrackingRequest(std::string_view endpoint, const MoreGameGroup& group) {
    return Post(UrlOf(endpoint), mHttpHeader,
                {{"siteId", group.siteId}, {"adId", group.material.adId}, {"info", InfoJsonData()}});
}

// The request is taken by value because the routine goes on after its caller has returned. The
// call is a local for the same reason: it has to live until the answer arrives. The answer itself
// is not looked at, so a lost report is not sent again.
Routine MoreGameManager::Send(HttpRequest request) {
    const HttpCall call(std::move(request));
    co_await call.answered();
}

}  // namespace rumble
