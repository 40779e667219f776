/*
 * Turns the game's requests into static calls by name on a native class, and the answers into the
 * game's types. Questions such as `channel` and `udid` are answered at once, while a real-name
 * check is answered later through the event `onRealNameVerified`, which runs the callback kept for
 * it. The parameters of an analytics event travel as one joined text.
 */
#include "framework/platform/VeskApplicationAndroidImp.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace rumble {
namespace {

/// Takes a member's name in any letter case, or its number.
std::optional<Channel> ParseChannel(std::string_view text) {
    // The enumerators are all lower case, so lowering the text makes the match ignore case:
    // "Android_Vivo" gives android_vivo, while "4" is first turned into the name
    // android_googleplay.
    const std::optional<int> number = ParseNumber<int>(text);
    return ParseEnum<Channel>(Lowercase(number ? EnumName(static_cast<Channel>(*number)) : Trimmed(text)));
}

std::string Flattened(const AnalyticsParameters& parameters) {
    // Keys and values alternate: time 30 and level 2 become "time#%#30#%#level#%#2". Nothing
    // escapes the separator, so neither a key nor a value may contain it. The views point into
    // `parameters` and are joined while it still lives.
    std::vector<std::string_view> pieces;
    for (const auto& [key, value] : parameters) pieces.insert(pieces.end(), {key, value.text()});
    return fmt::format("{}", fmt::join(pieces, VeskApplication::kSeparator));
}

}  // namespace

VeskApplicationAndroidImp::VeskApplicationAndroidImp(const std::shared_ptr<NativeBridge>& bridge)
    : mJavaClassUBridge(bridge, "com.veskgame.UBridge"), mJavaClassAppActivity(bridge, "com.veskgame.AppActivity") {}

void VeskApplicationAndroidImp::SendAnalytics(std::string_view eventName, const AnalyticsParameters* parameters) {
    // A null pointer becomes a null argument, whereas an empty list becomes an empty text.
    mJavaClassUBridge.Call("AnalyticsCustom", eventName,
                           parameters ? NativeBridge::Argument(Flattened(*parameters)) : nullptr);
}

void VeskApplicationAndroidImp::AnalyticsCustomWithEventToken(std::string_view eventName, std::string_view eventToken) {
    // The event goes down twice, once as a plain event and once with its token.
    AnalyticsCustom(eventName);
    mJavaClassUBridge.Call("AnalyticsCustomWithEventToken", eventName, eventToken);
}

void VeskApplicationAndroidImp::AnalyticsCustomSingleParam(std::string_view eventName,
                                                           const AnalyticsValue& parameter) {
    mJavaClassUBridge.Call("AnalyticsCustomSingleParam", eventName, parameter.text());
}

Channel VeskApplicationAndroidImp::channel() {
    // A known channel is kept after the first answer. `none` also stands for not asked yet, so
    // after such an answer the next call asks again, with another warning if the name was unknown.
    if (mChannel != Channel::none) return mChannel;
    const std::string name = mJavaClassUBridge.CallForText("GetChannel");
    const std::optional<Channel> known = ParseChannel(name);
    if (!known) Log::Warning("the store channel {:?} is unknown and counts as none", name);
    return mChannel = known.value_or(Channel::none);
}

std::string VeskApplicationAndroidImp::udid() { return mJavaClassUBridge.CallForText("GetUDID"); }

void VeskApplicationAndroidImp::SetKeyValue2NativeCode(std::string_view key, std::string_view value) {
    mJavaClassUBridge.Call("SetKeyValue2NativeCode", key, value);
}

void VeskApplicationAndroidImp::QuitApp() { mJavaClassUBridge.Call("QuitApp"); }
void VeskApplicationAndroidImp::RateByUrl() { mJavaClassUBridge.Call("RateByUrl"); }
void VeskApplicationAndroidImp::RateInGame() { Log::Info("未提供内评价"); }

void VeskApplicationAndroidImp::SendEmail(std::string_view subject, std::string_view recipients,
                                          std::string_view emailBody) {
    mJavaClassUBridge.Call("SendEmail", subject, recipients, emailBody);
}

void VeskApplicationAndroidImp::Share(std::string_view, std::string_view imagePath) {
    mJavaClassUBridge.Call("Share", imagePath);
}

void VeskApplicationAndroidImp::TapticImpact(TapticImpactType type) {
    const std::string_view strength = EnumName(type);
    // The strength is part of the method's name: Medium calls "TapticImpactMedium". An empty name
    // makes no call, and neither does a player's setting that is off.
    if (IsTapticImpactOpened() && !strength.empty()) mJavaClassUBridge.Call(fmt::format("TapticImpact{}", strength));
}

void VeskApplicationAndroidImp::RegisterLocalNotification() { Log::Info("RegisterLocalNotification"); }

void VeskApplicationAndroidImp::AddLocalNotification(std::string_view notifiText, float waitSecond) {
    Log::Info("AddLocalNotification:{}  wait:{}s", notifiText, waitSecond);
}

void VeskApplicationAndroidImp::ClearAllLocalNotifications() { Log::Info("ClearAllLocalNotifications"); }

void VeskApplicationAndroidImp::Login() { mJavaClassUBridge.Call("Login"); }

bool VeskApplicationAndroidImp::leaderboardSupported() {
    return mJavaClassUBridge.CallForBool("IsLeaderboardSupported");
}

void VeskApplicationAndroidImp::ReportScoreToLeaderboard(int64_t score, std::string_view boardId) {
    mJavaClassUBridge.Call("ReportScoreToLeaderboard", score, boardId);
}

bool VeskApplicationAndroidImp::ShowLeaderboard() {
    // Showing gives no result, so the returned value says whether leaderboards are supported, not
    // whether one has opened.
    mJavaClassUBridge.Call("ShowLeaderboard");
    return leaderboardSupported();
}

void VeskApplicationAndroidImp::RefuseFacebook() { throw Error("Facebook login is not implemented on Android"); }

void VeskApplicationAndroidImp::DealRealNameVerified(RealNameCallback callback) {
    // The callback is in place before the native call, so even an immediate answer finds it. A
    // request made while another is open replaces its callback, and the earlier one never runs.
    mLastRealNameVerifiedCallback = std::move(callback);
    // Removing first keeps repeated requests from subscribing the handler more than once.
    onRealNameVerified.Remove(this, &VeskApplicationAndroidImp::OnRealNameVerified);
    onRealNameVerified.Add(this, &VeskApplicationAndroidImp::OnRealNameVerified);
    mJavaClassUBridge.Call("DealRealNameVerified");
}

void VeskApplicationAndroidImp::OnRealNameVerified(RealNameVerifiedResult result) {
    // The subscription and the stored callback are cleared before the callback runs, so that one
    // which asks again, say after FailNet, keeps its new subscription and its new callback. An
    // empty callback is skipped.
    onRealNameVerified.Remove(this, &VeskApplicationAndroidImp::OnRealNameVerified);
    if (const RealNameCallback callback = std::exchange(mLastRealNameVerifiedCallback, {})) callback(result);
}

void VeskApplicationAndroidImp::GetRealNameVerifiedInfo() { mJavaClassUBridge.Call("GetRealNameVerifiedInfo"); }

void VeskApplicationAndroidImp::RegisterAntiAddictionService() {
    mJavaClassUBridge.Call("RegisterAntiAddictionService");
}

}  // namespace rumble
