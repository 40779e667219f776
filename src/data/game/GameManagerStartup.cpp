/*
 * Starts the game manager and connects it to the platform layer and the interface framework. Init
 * has to run before anything asks for config(), which throws until the configuration row is
 * loaded.
 */
#include "data/GameManager.h"
#include "framework/platform/ABTestManager.h"
#include "framework/platform/VeskApplication.h"
#include "framework/ui/UiHooks.h"

namespace rumble {
namespace {

constexpr std::string_view kConfigKey = "1001";

PerRun<Row<CommonConfigTemplate>> sConfig;

void ServeInterfaceKit() {
    UiHooks& hooks = UiHooks::current();
    // The interface framework reaches texts and advert tracking only through these hooks, so it
    // needs no knowledge of the game manager.
    hooks.textOfKey = [](std::string_view key) { return GameManager::GetText(key); };
    hooks.advertButtonShown = [](eAdsTag tag) { GameManager::TrackAd(eTrackAdBehavior::gt_ad_button_show, tag); };
    hooks.advertTagNamed = [](std::string_view name) { return ParseEnum<eAdsTag>(name); };
}

}  // namespace

void GameManager::Init() {
    LoadFirstLaunch();
    // Half of the players are the control group.
    ABTestManager::SetWithWeights({6, 1, 1, 1, 1, 1, 1});
    *sConfig = CommonConfigTemplate::Require(kConfigKey);
    LoadSignin();
    // Run once now, so that the information exists from the start, and again through the event
    // below when the remote parameters have arrived.
    InitAdsControlInformation();
    VeskApplication::Instance().onGetRemoteParamsCompleted.Add(&InitAdsControlInformation);
    VeskApplication::Instance().onADWasClicked.Add(&OnADWasClicked);
    ServeInterfaceKit();
    Track("gt_init_info");
}

const CommonConfigTemplate& GameManager::config() {
    if (!*sConfig) throw Error("the game manager has not been started");
    return **sConfig;
}

}  // namespace rumble
