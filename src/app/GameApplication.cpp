/*
 * Brings up the platform, the language, the data managers and the real-name checks, then shows the
 * splash and moves on to the start-up scene. OnCreate records the instance and runs StartUp, whose
 * order counts, because later steps read the channel and the state set by earlier ones. An
 * exception from a step ends the run. Afterwards the component answers to platform reports and to
 * changes of focus, which renew the local reminders.
 */
#include "app/GameApplication.h"

#include "data/GameManager.h"
#include "data/Sound2DKey2AudioProxy.h"
#include "data/progress/TaskManager.h"
#include "data/tables/ConfigManager.h"
#include "data/tables/MessageTemplate.h"
#include "engine/core/Log.h"
#include "engine/io/Device.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "framework/platform/VeskApplication.h"
#include "framework/scene/LoadingScene.h"
#include "framework/scene/SplashNode.h"
#include "meta/RatePanel.h"
#include "meta/RealNameDialog.h"

namespace rumble {
namespace {

constexpr int kFramesPerSecond = 60;

PerRun<Ref<GameApplication>> sInstance;
PerRun<std::string> sStartupScene{[] { return std::string("GameScene"); }};

/// Simplified Chinese is for the home stores; one of them has nothing else.
std::string LanguageForChannel(std::string_view language) {
    // This channel is settled first, so it gets "chinese" whatever the system language is.
    if (VeskApplication::Instance().channel() == Channel::ios_pelto) return "chinese";
    // Only "chinese" on an oversea channel goes further. "japanese" comes back unchanged
    // everywhere, and "chinese" does too on a channel that is not oversea.
    if (language != "chinese" || !GameApplication::isOversea()) return std::string(language);
    // On Google Play, "chinese" becomes "chinesetraditional" if the device says Traditional, and
    // otherwise "english".
    return Device::language() == Language::ChineseTraditional ? "chinesetraditional" : "english";
}

std::string_view ScriptTagOf(std::string_view language) {
    if (language == "chinese") return "zh-Hans";
    if (language == "chinesetraditional") return "zh-Hant";
    if (language == "japanese") return "ja";
    // Every name not matched above, "english" among them, ends as "en".
    return language == "korean" ? "ko" : "en";
}

/// Settles the language of the tables, and has the interface draw it in its own shapes.
std::string ChooseLanguage(std::string_view systemLanguage) {
    std::string language = LanguageForChannel(systemLanguage);
    // The tag is taken from the settled name, not from the system's: "chinese" turned into
    // "english" must give "en", not "zh-Hans".
    Text::setLanguage(ScriptTagOf(language));
    return language;
}

const std::string& ReminderText(std::string_view key) { return MessageTemplate::Require(key)->text->text; }

}  // namespace

GameApplication& GameApplication::Instance() {
    // Adding the component runs OnCreate, which fills sInstance, so the next call takes the first
    // branch.
    return *sInstance ? **sInstance : Node::Create("Application").Add<GameApplication>();
}

const std::string& GameApplication::StartupScene() { return *sStartupScene; }
void GameApplication::setStartupScene(std::string name) { *sStartupScene = std::move(name); }

bool GameApplication::isOversea() {
    const Channel channel = VeskApplication::Instance().channel();
    return channel == Channel::ios_appstore || channel == Channel::android_googleplay;
}

void GameApplication::OnCreate() {
    *sInstance = this;
    // The instance is recorded before this and before StartUp, so code that asks for Instance()
    // during start-up gets this object and does not begin a second one.
    node().KeepAcrossScenes();
    try {
        StartUp();
    } catch (const std::exception& failure) {
        Log::Error("the game cannot start: {}", failure.what());
        setEnabled(false);
        Run::Quit(EXIT_FAILURE);
    }
}

void GameApplication::StartUp() {
    // Has to come first: ChooseLanguage and isOversea read the channel through
    // VeskApplication::Instance().
    VeskApplication& platform = VeskApplication::StartOn(node());
    // Set ahead of GameManager::Init, so that the hook is in place when the data managers start.
    ConfigManager::onLanguageConvert() = ChooseLanguage;
    Run::setFrameRate(kFramesPerSecond);
    Sound2DKey2AudioProxy::Install();
    GameManager::Init();
    GameManager::ratingPrompt() = RatePanel::Create;
    TaskManager::Instance();
    platform.RegisterLocalNotification();
    ShaderGlobals::SetKeyword("_CURVED_SHADOW", false);
    platform.Login();
    LauchRealNameSystem();
    if (!StartupScene().empty()) ShowSplash();
}

void GameApplication::LauchRealNameSystem() {
    VeskApplication& platform = VeskApplication::Instance();
    // This handler only ever raises the flag; a verified status leaves it as it was. The
    // anti-addiction handler below is the one that lowers it.
    platform.onRealNameVerifiedInfoGetted.Add(this, [](RealNameVerifiedModel status) {
        if (!status.isRealNameVerified) GameManager::setNeedRealNameVerified(true);
    });
    platform.onAntiAddictionNotified.Add(this, [](AntiAddictionResultModel report) {
        const AntiAddictionPolicy policy = report.antiAddictionPolicy;
        const bool ageIsKnown = policy == AntiAddictionPolicy::Adult || policy == AntiAddictionPolicy::NotAdult;
        // Either known age group clears the demand for verification. Under another policy the flag
        // stays, but the dialog still gets the report.
        if (ageIsKnown) GameManager::setNeedRealNameVerified(false);
        RealNameDialog::AntiAddictionNotified(report);
    });
    // Both requests follow the handlers, so an answer that arrives at once finds them in place.
    platform.RegisterAntiAddictionService();
    platform.GetRealNameVerifiedInfo();
}

void GameApplication::ShowSplash() {
    const Node* splash = World::FindActive("SplashNode");
    // Thrown inside StartUp, so it reaches the handler in OnCreate and ends the run.
    if (!splash) throw Error("the first scene has no node \"SplashNode\"");
    splash->Get<SplashNode>().Show([] {
        GameManager::ShowBanner();
        LoadingScene::GotoScene(StartupScene());
    });
}

void GameApplication::OnFocus(bool focused) {
    VeskApplication& platform = VeskApplication::Instance();
    // Cleared on gaining and on losing focus. The reminders are then added anew on each loss, so
    // leaving the game repeatedly does not pile them up.
    platform.ClearAllLocalNotifications();
    if (focused) return;
    platform.AddCommonLocalNotifications(ReminderText("notify:nextday"), ReminderText("notify:thirdday"),
                                         ReminderText("notify:fourthday"));
}

}  // namespace rumble
