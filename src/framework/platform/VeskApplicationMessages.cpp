/*
 * Turns named text messages into calls on the application's events. Receive finds the name in
 * kMessages and passes the payload to that row's handler, which parses what it needs, updates
 * shared state such as the reward flag, and then raises the event. Unknown names throw, and so do
 * payloads with too few pieces or a bad number.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

using Application = VeskApplication;

// Checks the least number of pieces, so callers may index up to count - 1; further pieces are let
// through. The views point into the payload and must not outlive it.
std::vector<std::string_view> PiecesOf(std::string_view payload, size_t count) {
    std::vector<std::string_view> pieces = Split(payload, Application::kSeparator);
    if (pieces.size() < count) throw Error("the payload {:?} has fewer than {} pieces", payload, count);
    return pieces;
}

template <class T>
T NumberAs(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number) throw Error("{:?} is not an integer", text);
    return static_cast<T>(*number);
}

void DidCompleteAd(Application& application, std::string_view) {
    // Set before the event, since a listener may read the flag during it: the Android rewarded
    // advert can hand it to the caller's callback right there.
    application.setHasGettedADRewards(true);
    application.onDidCompleteAdRewards();
}

void DidFailToCompleteAd(Application& application, std::string_view) {
    application.setHasGettedADRewards(false);
    application.onDidCompleteAdRewardsFailed();
}

void DidShowAd(Application& application, std::string_view) {
    application.setHasGettedADRewards(false);
    Mixer::setVolume(0);
    application.onDidShowAd();
}

void DidHideAd(Application& application, std::string_view) {
    Mixer::setVolume(1);
    application.onDidHideAd();
}

void CompleteFacebookLogin(Application& application, std::string_view userId) {
    application.onFacebookLogin(true, std::string(userId));
}

void FailedFacebookLogin(Application& application, std::string_view) { application.onFacebookLogin(false, {}); }

void RealNameVerified(Application& application, std::string_view result) {
    if (application.onRealNameVerified) application.onRealNameVerified(NumberAs<RealNameVerifiedResult>(result));
}

void RealNameVerifiedInfoGetted(Application& application, std::string_view payload) {
    // Without a listener the payload is not parsed, so even a malformed one does not throw.
    if (!application.onRealNameVerifiedInfoGetted) return;
    const auto pieces = PiecesOf(payload, 2);
    // Just "1" means yes; "0", "true" and an empty piece mean no.
    application.onRealNameVerifiedInfoGetted({.isRealNameVerified = pieces[0] == "1", .isAdult = pieces[1] == "1"});
}

void AntiAddictionNotified(Application& application, std::string_view payload) {
    if (!application.onAntiAddictionNotified) return;
    const auto pieces = PiecesOf(payload, 3);
    // The policy comes second in the payload but last in the struct: the pieces 600, 1 and 2 give
    // remainingTime 600, policy 1 and limit type 2.
    application.onAntiAddictionNotified({.remainingTime = NumberAs<int>(pieces[0]),
                                         .limitType = NumberAs<AntiAddictionLimitType>(pieces[2]),
                                         .antiAddictionPolicy = NumberAs<AntiAddictionPolicy>(pieces[1])});
}

// Taking the event as a template argument gives a plain function for each event, which fits the
// handler pointer in Message.
template <Event<> Application::*kEvent>
void Raise(Application& application, std::string_view) {
    (application.*kEvent)();
}

struct Message {
    std::string_view name;
    void (*handle)(Application&, std::string_view payload);
    bool logged = true;
};

constexpr Message kMessages[] = {
    {"callback_bannerWasShowed", Raise<&Application::onBannerWasShowed>},
    {"callback_bannerWasClicked", Raise<&Application::onBannerWasClicked>},
    {"callback_didClickAdWithTag", Raise<&Application::onADWasClicked>},
    {"callback_didCompleteAdWithTag", DidCompleteAd},
    {"callback_didFailToCompleteAdWithTag", DidFailToCompleteAd},
    {"callback_didShowAdWithTag", DidShowAd},
    {"callback_didHideAdWithTag", DidHideAd},
    {"callback_completeFacebookLogin", CompleteFacebookLogin},
    {"callback_failedFacebookLogin", FailedFacebookLogin},
    {.name = "callback_realNameVerified", .handle = RealNameVerified, .logged = false},
    {.name = "callback_realNameVerifiedInfoGetted", .handle = RealNameVerifiedInfoGetted, .logged = false},
    {.name = "callback_antiAddictionNotified", .handle = AntiAddictionNotified, .logged = false},
};

}  // namespace

void VeskApplication::Receive(std::string_view message, std::string_view payload) {
    const Message* known = std::ranges::find(kMessages, message, &Message::name);
    if (known == std::end(kMessages)) throw Error("there is no such message");
    // Logged before the handler runs, so the name is on record even if the handler throws. The
    // payload is left out.
    if (known->logged) Log::Info("NAV-{}", message);
    known->handle(*this, payload);
}

}  // namespace rumble
