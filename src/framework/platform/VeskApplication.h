#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"
#include "framework/platform/AnalyticsValue.h"
#include "framework/platform/PlatformTypes.h"

#include <map>

namespace rumble {

/// Every service that the game needs from the device. One lives through the whole run: the Android
/// implementation when a `NativeBridge` was installed before start-up, the off-device one otherwise.
class VeskApplication : public Component {
public:
    using RewardCallback = std::function<void(bool earned)>;
    using RealNameCallback = std::function<void(RealNameVerifiedResult)>;
    using FacebookCallback = std::function<void(bool success, const std::string& userId)>;
    using PlendaAdConfig = std::map<std::string, std::string>;

    static constexpr std::string_view kNodeName = "__veskapplication__";
    /// Joins the pieces of what travels to and from the native layer.
    static constexpr std::string_view kSeparator = "#%#";
    static constexpr std::string_view kBannerTag = "Banner";
    static constexpr std::string_view kInterstitialTag = "Interstitial";
    static constexpr std::string_view kIncentivizedTag = "Incentivized";
    /// How long a closed advert's reward message may be late.
    static constexpr float kRewardWaitSeconds = 2;

    /// Starts the services on a node of their own, if nothing has started them yet.
    static VeskApplication& Instance();
    /// Starts them on this top-level node, if nothing has started them yet.
    static VeskApplication& StartOn(Node& node);

    // Adverts.

    virtual void ManuallyInitializeAds(AdsType) {}
    virtual void ShowBanner(bool isTop, std::string_view tag = kBannerTag) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual int GetBannerHeight() = 0;

    bool IsInterstitialAdAvailable() { return IsInterstitialAdAvailableForTag(kInterstitialTag); }
    virtual bool IsInterstitialAdAvailableForTag(std::string_view tag) = 0;
    /// `completed` runs when the advert has closed, or at once when there is none.
    virtual void ShowInterstitialAd(Callback completed = {}) = 0;
    virtual void ShowInterstitialAdForTag(std::string_view tag, Callback completed = {}) = 0;

    bool IsIncentivizedAdAvailable() { return IsIncentivizedAdAvailableForTag(kIncentivizedTag); }
    virtual bool IsIncentivizedAdAvailableForTag(std::string_view tag) = 0;
    /// The caller checks first that one is available. A new request replaces one that is still open.
    void ShowIncentivizedAd(RewardCallback completed, float maxWaitingtimeForRewards = kRewardWaitSeconds);
    virtual void ShowIncentivizedAdForTag(std::string_view tag, RewardCallback completed,
                                          float maxWaitingtimeForRewards = kRewardWaitSeconds) = 0;

    virtual void InitPlendaAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask, int isPaid,
                                                     Callback callback) = 0;
    virtual PlendaAdConfig GetPlendaAdConfigWithPlacementID(std::string_view /*placementID*/) { return {}; }

    bool HasGettedADRewards() const { return mHasGettedADRewards; }
    void setHasGettedADRewards(bool earned) { mHasGettedADRewards = earned; }
    bool CanAdsByRemote() const { return mCanAdsByRemote; }
    void setCanAdsByRemote(bool allowed) { mCanAdsByRemote = allowed; }

    Event<> onBannerWasShowed;
    Event<> onBannerWasClicked;
    Event<> onADWasClicked;
    Event<> onDidShowAd;
    Event<> onDidHideAd;
    Event<> onDidCompleteAdRewards;
    Event<> onDidCompleteAdRewardsFailed;

    // Remote parameters. A reader gives its default until they have arrived, and for a value of another type.

    bool GetRemoteBool(std::string_view key, bool defaultValue) const;
    int GetRemoteInt(std::string_view key, int defaultValue) const;
    float GetRemoteFloat(std::string_view key, float defaultValue) const;
    std::string GetRemoteString(std::string_view key, std::string_view defaultValue) const;
    /// Null until the document has arrived.
    const Json* GetRemoteOriginalJsonData() const { return mRemoteJsonData.get(); }
    /// Asks for the country code, and then for the parameters.
    void LaunchRemoteParamsServices();
    void RequestRemoteParams();
    /// Takes the text of the document, as when the server has sent it.
    void ReceiveRemoteParams(std::string_view document);

    Event<> onGetRemoteParamsCompleted;
    Event<> onGetRemoteParamsFailed;
    Event<> onGetRemoteParamsError;

    // Analytics.

    void AnalyticsCustom(std::string_view eventName);
    void AnalyticsCustom(std::string_view eventName, std::string key, AnalyticsValue value);
    void AnalyticsCustom(std::string_view eventName, const AnalyticsParameters& parameters);
    virtual void AnalyticsCustomWithEventToken(std::string_view /*eventName*/, std::string_view /*eventToken*/) {}
    virtual void AnalyticsCustomSingleParam(std::string_view /*eventName*/, const AnalyticsValue&) {}
    virtual void GA_ProgressEvent(GAProgressionStatus, std::string_view, std::string_view, std::string_view) {}
    float TotalOnlineTime() const;

    // The device and its store.

    virtual Channel channel() = 0;
    virtual std::string udid() = 0;
    virtual void SetKeyValue2NativeCode(std::string_view key, std::string_view value) = 0;
    virtual void QuitApp() = 0;
    /// Opens the game corner of the one store that has such a thing.
    virtual void JumpLeisureSubject() {}
    virtual void RateByUrl() = 0;
    virtual void RateInGame() = 0;
    virtual bool CanRateInGame() { return false; }
    virtual void SendEmail(std::string_view subject, std::string_view recipients, std::string_view emailBody) = 0;
    virtual void Share(std::string_view text, std::string_view imagePath) = 0;
    /// Shares a picture, given as the bytes of a PNG file.
    void ShareImage(std::string_view text, std::string_view png);

    virtual void TapticImpact(TapticImpactType) {}
    bool IsTapticImpactOpened() const { return mIsTapticImpactOpened; }
    void setIsTapticImpactOpened(bool opened);

    // Reminders.

    virtual void RegisterLocalNotification() {}
    virtual void AddLocalNotification(std::string_view /*notifiText*/, float /*waitSecond*/) {}
    virtual void ClearAllLocalNotifications() {}
    /// Schedules a week of reminders. Each text may hold several wordings, joined by "|||".
    void AddCommonLocalNotifications(std::string_view morrowMsg, std::string_view day357Msg,
                                     std::string_view day468Msg);

    // The player's accounts. Off the device there is no service to sign in to.

    virtual void Login() {}
    virtual bool leaderboardSupported() { return false; }
    virtual void LoginLeaderboard() {}
    virtual void ReportScoreToLeaderboard(int64_t /*score*/, std::string_view /*boardId*/) {}
    virtual bool ShowLeaderboard() { return false; }

    virtual bool FacebookHasAuthorized() = 0;
    virtual std::string FacebookUserId() = 0;
    virtual void FacebookLogin(FacebookCallback callback) = 0;
    virtual void FacebookLogout() = 0;

    virtual void DealRealNameVerified(RealNameCallback callback) = 0;
    virtual void GetRealNameVerifiedInfo() {}
    virtual void RegisterAntiAddictionService() {}

    Event<bool, const std::string&> onFacebookLogin;
    Event<RealNameVerifiedResult> onRealNameVerified;
    Event<RealNameVerifiedModel> onRealNameVerifiedInfoGetted;
    Event<AntiAddictionResultModel> onAntiAddictionNotified;

    /// Acts on a message of the native layer, such as "callback_didHideAdWithTag".
    /// Throws on an unknown name or a malformed payload.
    void Receive(std::string_view message, std::string_view payload);

protected:
    /// `parameters` is null for an event that has none.
    virtual void SendAnalytics(std::string_view /*eventName*/, const AnalyticsParameters* /*parameters*/) {}

private:
    void StartServices();
    Routine RequestCountryCode(std::string url);
    Routine DoRequestRemoteParams();
    void RetryRemoteParams(std::string_view fileName);
    void AdoptRemoteParams(std::string_view document);
    const Json* FindRemote(std::string_view key) const;

    std::shared_ptr<const Json> mRemoteJsonData;
    std::string mRemoteParamsCountryCode;
    int mNextRequestRemoteParamsTime = 2;
    bool mHasGettedADRewards = false;
    bool mCanAdsByRemote = true;
    bool mIsTapticImpactOpened = true;
};

}  // namespace rumble
