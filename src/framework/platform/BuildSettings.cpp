/*
 * Reads the build's settings from a JSON resource and hands out one mutable copy for the run, so a
 * change made through `current` reaches whoever reads it later. `VeskApplication` reads the
 * promotion key while it starts its services, so a change to that key belongs before the start.
 */
#include "framework/platform/BuildSettings.h"

#include "engine/core/JsonDocument.h"
#include "engine/core/files/Resources.h"

namespace rumble {
namespace {

BuildSettings Parse(const Json& json) {
    BuildSettings settings{.geoIpAddress = json.at("geoIpAddress"),
                           .configurationAddress = json.at("configurationAddress"),
                           .promotionAddress = json.at("promotionAddress"),
                           .promotionApiKey = json.at("promotionApiKey"),
                           .interstitialSlotId = json.at("interstitialSlotId"),
                           .rewardedSlotId = json.at("rewardedSlotId")};
    for (const auto& [event, tokens] : json.at("eventTokens").items()) {
        settings.eventTokens[event] = {tokens.at("appStore"), tokens.at("otherStores")};
    }
    return settings;
}

PerRun<BuildSettings> sCurrent{[] {
    const FilePath file = Resources::FileOf("BuildSettings", ".json");
    const Json json = Files::ReadJson(file);
    return Within([&] { return file.string(); }, [&] { return Parse(json); });
}};

}  // namespace

BuildSettings& BuildSettings::current() { return *sCurrent; }

// Replaces the three addresses only; the key, the slots and the event tokens stay as read.
void BuildSettings::UseServer(const std::string& address) {
    geoIpAddress = configurationAddress = promotionAddress = address;
}

}  // namespace rumble
