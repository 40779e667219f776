#pragma once

#include <map>
#include <string>

namespace rumble {

/// What ties a build to its publisher's servers and accounts: the resource "BuildSettings.json".
struct BuildSettings {
    struct EventTokens {
        std::string appStore;
        std::string otherStores;
    };

    /// This run's settings, which tests and tools may change before start-up.
    static BuildSettings& current();

    /// Sends the requests of all three services to one server.
    void UseServer(const std::string& address);

    // A service's address is its scheme and host, for `Http::Url`. While it is empty, nobody is contacted.
    std::string geoIpAddress;
    std::string configurationAddress;
    std::string promotionAddress;

    std::string promotionApiKey;
    std::string interstitialSlotId;
    std::string rewardedSlotId;
    /// By the name of the analytics event.
    std::map<std::string, EventTokens, std::less<>> eventTokens;
};

}  // namespace rumble
