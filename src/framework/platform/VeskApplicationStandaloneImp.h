#pragma once

#include "framework/platform/VeskApplication.h"

namespace rumble {

/// The platform services where there is no native layer. Every answer comes at once, and a log line
/// stands for each native call. Adverts are ready by the toss of a coin, and always pay.
class VeskApplicationStandaloneImp final : public VeskApplication {
public:
    void ManuallyInitializeAds(AdsType adsType) override;
    void ShowBanner(bool isTop, std::string_view tag) override;
    void HideBanner() override;
    bool IsBannerVisible() override { return true; }
    int GetBannerHeight() override;
    bool IsInterstitialAdAvailableForTag(std::string_view tag) override;
    void ShowInterstitialAd(Callback completed) override;
    void ShowInterstitialAdForTag(std::string_view tag, Callback completed) override;
    bool IsIncentivizedAdAvailableForTag(std::string_view tag) override;
    void ShowIncentivizedAdForTag(std::string_view tag, RewardCallback completed, float) override;
    void InitPlendaAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                             Callback) override;

    Channel channel() override { return Channel::android_googleplay; }
    std::string udid() override;
    void SetKeyValue2NativeCode(std::string_view key, std::string_view value) override;
    void QuitApp() override;
    void RateByUrl() override;
    void RateInGame() override;
    void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) override;
    void Share(std::string_view text, std::string_view imagePath) override;

    bool FacebookHasAuthorized() override { return false; }
    std::string FacebookUserId() override { return "none"; }
    void FacebookLogin(FacebookCallback callback) override;
    void FacebookLogout() override {}
    void DealRealNameVerified(RealNameCallback callback) override;
};

}  // namespace rumble
