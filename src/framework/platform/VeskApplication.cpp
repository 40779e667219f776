/*
 * Chooses the device or off-device implementation once for the run, starts its services on a
 * lasting node, and holds parts that both implementations share. The analytics overloads come
 * together in the virtual `SendAnalytics`, and `ShareImage` ends in the virtual `Share`, so an
 * implementation supplies only the last step.
 */
#include "framework/platform/VeskApplication.h"

#include "engine/core/Run.h"
#include "engine/core/files/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Node.h"
#include "framework/platform/BuildSettings.h"
#include "framework/platform/OnlineTime.h"
#include "framework/platform/VeskApplicationAndroidImp.h"
#include "framework/platform/VeskApplicationStandaloneImp.h"
#include "framework/promotion/MoreGameManager.h"
#include "framework/sound/Sound2D.h"

namespace rumble {
namespace {

constexpr std::string_view kTapticKey = "IsTapticImpactOpened";

PerRun<Ref<VeskApplication>> sInstance;

}  // namespace

VeskApplication& VeskApplication::Instance() {
    return *sInstance ? **sInstance : StartOn(Node::Create(std::string(kNodeName)));
}

VeskApplication& VeskApplication::StartOn(Node& node) {
    // A second start leaves the given node as it is and returns the running instance.
    if (*sInstance) return **sInstance;
    // `sInstance` is filled before the services start, so that one of them calling `Instance`
    // meets this object instead of starting another. A bridge installed after this point does not
    // change the choice.
    const std::shared_ptr<NativeBridge> bridge = NativeBridge::installed();
    *sInstance = bridge ? static_cast<VeskApplication*>(&node.Add<VeskApplicationAndroidImp>(bridge))
                        : &node.Add<VeskApplicationStandaloneImp>();
    // Not a creation step, which would keep a failure from the caller.
    (*sInstance)->StartServices();
    return **sInstance;
}

void VeskApplication::StartServices() {
    // Messages find their receiver by node name, so the node takes `kNodeName` even when the
    // caller made it under another.
    node().setName(std::string(kNodeName));
    node().KeepAcrossScenes();
    mIsTapticImpactOpened = Store::GetInt(kTapticKey, 1) == 1;
    node().Add<MoreGameManager>().Setup(BuildSettings::current().promotionApiKey, std::string(EnumName(channel())));
    node().Add<Sound2D>();
    node().Add<OnlineTime>();
    LaunchRemoteParamsServices();
}

void VeskApplication::ShowIncentivizedAd(RewardCallback completed, float maxWaitingtimeForRewards) {
    ShowIncentivizedAdForTag(kIncentivizedTag, std::move(completed), maxWaitingtimeForRewards);
}

void VeskApplication::AnalyticsCustom(std::string_view eventName) { SendAnalytics(eventName, nullptr); }

void VeskApplication::AnalyticsCustom(std::string_view eventName, std::string key, AnalyticsValue value) {
    AnalyticsCustom(eventName, AnalyticsParameters{{std::move(key), std::move(value)}});
}

void VeskApplication::AnalyticsCustom(std::string_view eventName, const AnalyticsParameters& parameters) {
    SendAnalytics(eventName, &parameters);
}

float VeskApplication::TotalOnlineTime() const { return node().Get<OnlineTime>().TotalOnlineTime(); }

void VeskApplication::ShareImage(std::string_view text, std::string_view png) {
    // One file name serves every share, so each picture replaces the last.
    const FilePath file = Files::persistentFolder() / "temp_share_image.png";
    std::filesystem::create_directories(file.parent_path());
    Files::Replace(file, png);
    Share(text, file.string());
}

void VeskApplication::setIsTapticImpactOpened(bool opened) {
    // Stored as 1 or 0, which `StartServices` compares with 1; without an entry it takes the
    // switch as on.
    Store::SetInt(kTapticKey, opened);
    mIsTapticImpactOpened = opened;
}

}  // namespace rumble
