#pragma once

#include "engine/core/files/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Component.h"

#include <set>

namespace rumble {

class MoreGameGroup;
class MoreGameView;

/// Talks to the cross-promotion service, keeps a group for each of its sites, and shows their cards.
/// The empty site name stands for the first site that has a card ready.
class MoreGameManager final : public Component {
public:
    static constexpr std::string_view c_ApiAdList = "adList";
    static constexpr std::string_view c_ApiClick = "click";
    static constexpr std::string_view c_ApiDisplay = "display";
    static constexpr std::string_view c_ApiAppLaunch = "appLaunch";
    static constexpr std::string_view version = "3.0.4";
    static constexpr std::string_view kDefaultTemplate = "Prefabs/MoreGameTemplate";
    /// Each further retry waits twice as long.
    static constexpr int kFirstRetrySeconds = 2;
    /// The service's further sites are left out.
    static constexpr size_t kMostSites = 8;

    static MoreGameManager& Instance();
    /// Empty while the build has no promotion server.
    static std::string c_UrlHost();

    /// Asks the service for its sites. Only the first call counts.
    void Setup(std::string apiKey, std::string channel);

    bool IsReady(std::string_view site = {}) const { return GetValidMoreGame(site) != nullptr; }
    MoreGameGroup* GetValidMoreGame(std::string_view site) const;

    // These give null when the site has no card ready, or a card is alive already.

    MoreGameView* ShowWithSite(std::string_view site, std::string_view path, Node& parent);
    MoreGameView* ShowWithSite(std::string_view site, Node& parent) {
        return ShowWithSite(site, kDefaultTemplate, parent);
    }
    MoreGameView* Show(std::string_view path, Node& parent) { return ShowWithSite({}, path, parent); }
    MoreGameView* Show(Node& parent) { return Show(kDefaultTemplate, parent); }
    /// Makes the node itself the card.
    MoreGameView* ShowInNode(std::string_view site, Node& rootNode);
    MoreGameView* ShowInNode(Node& rootNode) { return ShowInNode({}, rootNode); }
    /// Destroys the card's node at once.
    void Hide();

    /// The folder of the cached videos.
    FilePath moreGamePath() const;
    /// Those of the cards on show.
    std::set<FilePath> videosInUse() const;
    /// Until the service has first answered a launch.
    bool firstGame() const;
    void setFirstGame(bool first);
    /// What every request says about this installation.
    const Json& InfoJsonData();

private:
    void OnCreate() override;
    void OnLaunch() { StartRoutine(Launch()); }
    void OnTrackDisplay(const MoreGameGroup& group) { StartRoutine(Send(TrackingRequest(c_ApiDisplay, group))); }
    void OnTrackClick(const MoreGameGroup& group) { StartRoutine(Send(TrackingRequest(c_ApiClick, group))); }
    static Routine Send(HttpRequest request);
    HttpRequest TrackingRequest(std::string_view endpoint, const MoreGameGroup& group);
    Routine Launch();
    void ReadSites(const Json& answer);
    void AddGroup(const std::string& site);
    bool CanShow(std::string_view site) const;
    void FetchAgainIfEvicted(std::string_view site);
    Json DescribeInstallation() const;

    std::shared_ptr<Json> mInfoJsonData;
    std::string mChannel;
    std::string mApiKey;
    std::string mUserId;
    std::string mVersion;
    bool mHasSetup = false;
    int mNextFetchDelay = kFirstRetrySeconds;
    /// In the order in which the service listed them.
    std::vector<Ref<MoreGameGroup>> mGroups;
    HttpHeaders mHttpHeader{{"Content-Type", "application/json"}};
};

}  // namespace rumble
