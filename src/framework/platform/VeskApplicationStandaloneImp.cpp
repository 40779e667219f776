/*
 * Answers for the platform services by logging requests and, where a callback is answered, calling
 * it before the method returns, so no callback is stored and no event is raised. Interstitials and
 * rewarded adverts share one coin toss for their availability, and showing one does not depend on
 * an earlier question.
 */
#include "framework/platform/VeskApplicationStandaloneImp.h"

#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/io/Device.h"

namespace rumble {
namespace {

constexpr int kBannerHeightPixels = 100;

// Tossed anew on each call, so two questions in a row about the same tag may get different
// answers.
bool TossCoin() { return Random::Int(0, 2) == 0; }

/// Whoever waits for an advert always gets one; otherwise it takes one that is available.
void PlayInterstitial(const Callback& completed, std::string_view logLine) {
    // The callback runs before the log line. With a callback the coin is not tossed at all, as the
    // condition below is already true.
    if (completed) completed();
    if (completed || TossCoin()) Log::Info("{}", logLine);
}

}  // namespace

void VeskApplicationStandaloneImp::ManuallyInitializeAds(AdsType adsType) {
    Log::Info("手动初始化广告: {}", EnumName(adsType));
}

void VeskApplicationStandaloneImp::ShowBanner(bool, std::string_view) { Log::Info("ShowBanner"); }
void VeskApplicationStandaloneImp::HideBanner() { Log::Info("HideBanner"); }
// The height is the same before ShowBanner and after HideBanner, in step with IsBannerVisible,
// which stays true.
int VeskApplicationStandaloneImp::GetBannerHeight() { return kBannerHeightPixels; }

bool VeskApplicationStandaloneImp::IsInterstitialAdAvailableForTag(std::string_view) { return TossCoin(); }

void VeskApplicationStandaloneImp::ShowInterstitialAd(Callback completed) {
    PlayInterstitial(completed, "ShowInterstitialAd");
}

void VeskApplicationStandaloneImp::ShowInterstitialAdForTag(std::string_view tag, Callback completed) {
    PlayInterstitial(completed, fmt::format("ShowInterstitialAd:{}", tag));
}

bool VeskApplicationStandaloneImp::IsIncentivizedAdAvailableForTag(std::string_view) { return TossCoin(); }

void VeskApplicationStandaloneImp::ShowIncentivizedAdForTag(std::string_view, RewardCallback completed, float) {
    // The callback runs inside this call, so the caller must have its state ready before asking.
    if (completed) completed(true);
    Log::Info("ShowIncentivizedAd");
}

// The callback is not called, as in the Android class on a channel other than android_plenda;
// channel() here is android_googleplay.
void VeskApplicationStandaloneImp::InitPlendaAdConfigWithGameAccountId(std::string_view gameAccountId,
                                                                       bool completeTask, int isPaid, Callback) {
    Log::Info("InitPlendaAdConfigWithGameAccountId:  gameAccountId:{}  completeTask:{}  isPaid:{} ", gameAccountId,
              AnalyticsValue(completeTask).text(), isPaid);
}

std::string VeskApplicationStandaloneImp::udid() { return Device::identifier(); }

void VeskApplicationStandaloneImp::SetKeyValue2NativeCode(std::string_view key, std::string_view value) {
    Log::Info("向原生代码写入 Key:{} Value:{}", key, value);
}

void VeskApplicationStandaloneImp::QuitApp() { Log::Info("QuitApp"); }
void VeskApplicationStandaloneImp::RateByUrl() { Log::Info("RateByUrl"); }
void VeskApplicationStandaloneImp::RateInGame() { Log::Info("RateInGame"); }

void VeskApplicationStandaloneImp::SendEmail(std::string_view subject, std::string_view recipients,
                                             std::string_view emailBody) {
    Log::Info("SendEmail: subject:{}  recipients:{} emailBody:{}", subject, recipients, emailBody);
}

void VeskApplicationStandaloneImp::Share(std::string_view text, std::string_view imagePath) {
    Log::Info("{} -  {}", text, imagePath);
}

void VeskApplicationStandaloneImp::FacebookLogin(FacebookCallback callback) {
    // Login is refused with the id "none", in keeping with FacebookHasAuthorized, and the answer
    // goes to the callback rather than to onFacebookLogin.
    if (callback) callback(false, FacebookUserId());
}

void VeskApplicationStandaloneImp::DealRealNameVerified(RealNameCallback callback) {
    if (callback) callback(RealNameVerifiedResult::SuccForAdult);
}

}  // namespace rumble
