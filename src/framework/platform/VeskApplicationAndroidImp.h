/*
 * Implements the device services by forwarding to two native classes, and keeps one callback slot
 * for each kind of request whose answer comes later. Services that it does not override, such as
 * `GA_ProgressEvent`, keep the empty bodies of `VeskApplication`.
 */
#pragma once

#include "framework/platform/NativeClass.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {

/// The platform services of a phone, over the bridge to its native layer.
class VeskApplicationAndroidImp final : public VeskApplication {
public:
    // `bridge` must not be null: both native classes are opened here, ahead of the first call.
    explicit VeskApplicationAndroidImp(const std::shared_ptr<NativeBridge>& bridge);

    // The default arguments stand in `VeskApplication` only. A call through that type may leave
    // out the tag, the callback or the wait; a call through this one has to pass them.
    void ShowBanner(bool isTop, std::string_view tag) override;
    void HideBanner() override;
    // This answer and the height below are constant and do not follow `ShowBanner`.
    bool IsBannerVisible() override { return false; }
    int GetBannerHeight() override { return 0; }
    bool IsInterstitialAdAvailableForTag(std::string_view tag) override;
    void ShowInterstitialAd(Callback completed) override;
    void ShowInterstitialAdForTag(std::string_view tag, Callback completed) override;
    bool IsIncentivizedAdAvailableForTag(std::string_view tag) override;
    void ShowIncentivizedAdForTag(std::string_view tag, RewardCallback completed,
                                  float maxWaitingtimeForRewards) override;
    void InitPlendaAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                             Callback callback) override;
    PlendaAdConfig GetPlendaAdConfigWithPlacementID(std::string_view placementID) override;

    void AnalyticsCustomWithEventToken(std::string_view eventName, std::string_view eventToken) override;
    void AnalyticsCustomSingleParam(std::string_view eventName, const AnalyticsValue& parameter) override;

    Channel channel() override;
    std::string udid() override;
    void SetKeyValue2NativeCode(std::string_view key, std::string_view value) override;
    void QuitApp() override;
    // Goes to the activity's class, not to the one that takes the calls around it.
    void JumpLeisureSubject() override { mJavaClassAppActivity.Call("JumpLeisureSubject"); }
    void RateByUrl() override;
    // `CanRateInGame` is not overridden and stays false, so a caller that asks first does not come
    // here.
    void RateInGame() override;
    void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) override;
    void Share(std::string_view text, std::string_view imagePath) override;
    void TapticImpact(TapticImpactType type) override;

    void RegisterLocalNotification() override;
    void AddLocalNotification(std::string_view notifiText, float waitSecond) override;
    void ClearAllLocalNotifications() override;

    void Login() override;
    bool leaderboardSupported() override;
    void ReportScoreToLeaderboard(int64_t score, std::string_view boardId) override;
    bool ShowLeaderboard() override;
    // All four Facebook calls throw, even the plain question whether the player has signed in, so
    // shared code must not ask it on a phone without expecting the error.
    bool FacebookHasAuthorized() override { RefuseFacebook(); }
    std::string FacebookUserId() override { RefuseFacebook(); }
    void FacebookLogin(FacebookCallback) override { RefuseFacebook(); }
    void FacebookLogout() override { RefuseFacebook(); }
    void DealRealNameVerified(RealNameCallback callback) override;
    void GetRealNameVerifiedInfo() override;
    void RegisterAntiAddictionService() override;

    void OnFrame() override;

private:
    /// When a closed advert stops waiting for its reward message: whichever clock gets there first.
    struct RewardDeadline {
        double gameTime;
        double realTime;
    };

    // `[[noreturn]]` lets the overrides that have a result type end in this call without a return
    // statement.
    [[noreturn]] static void RefuseFacebook();

    // Private here, yet reached through the public `AnalyticsCustom` overloads of the base class.
    void SendAnalytics(std::string_view eventName, const AnalyticsParameters* parameters) override;
    // Subscribed to `onRealNameVerified` only from a request until its answer.
    void OnRealNameVerified(RealNameVerifiedResult result);
    void OnInterstitialAdDidHideAd();
    void OnIncentivizedAdDidHideAd();
    void OnIncentivizedAdDidCompleted();
    void OnShowIncentivizedAdCompleted();
    void StopWaitingForReward();
    void OnPlendaAdConfigDelayCallback();

    // Each of the two holds a share of the bridge, which therefore lives at least as long as this
    // object.
    NativeClass mJavaClassUBridge;
    NativeClass mJavaClassAppActivity;
    // Filled by `DealRealNameVerified` and emptied just before it runs, so one request gets at
    // most one answer.
    RealNameCallback mLastRealNameVerifiedCallback;
    Callback mLastCompleteInterstitialAdCallback;
    RewardCallback mLastCompleteIncentivizedADCallback;
    Callback mOnPlendaAdConfigDelayCallback;
    /// The wait after the hide message; 0 once the reward message is in.
    float mDelayCompleted = 0;
    std::optional<RewardDeadline> mRewardDeadline;
    // Kept by `channel`; while it is `none`, that method asks the native layer.
    Channel mChannel = Channel::none;
};

}  // namespace rumble
