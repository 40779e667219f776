/*
 * Sends advert requests to the Java side and holds the caller's callback until events say how the
 * advert ended. An interstitial ends with the hide event. A rewarded advert ends when the hide and
 * the reward result have both come, in either order, or when the wait after hiding runs out, which
 * OnFrame checks. Both kinds listen to onDidHideAd, so listeners are added for a show and removed
 * at its end.
 */
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Clock.h"
#include "framework/platform/VeskApplicationAndroidImp.h"

namespace rumble {
namespace {

/// Most panels stop the game clock, and none of them may wait for ever.
constexpr double kLongestRewardWaitRealSeconds = 10;
constexpr float kPlendaConfigDelaySeconds = 1;

}  // namespace

void VeskApplicationAndroidImp::ShowBanner(bool isTop, std::string_view tag) {
    // Showing obeys the remote switch but hiding does not, so a banner already up can still go
    // after the switch turns off.
    if (CanAdsByRemote()) mJavaClassUBridge.Call("ShowBanner", isTop, tag);
}

void VeskApplicationAndroidImp::HideBanner() { mJavaClassUBridge.Call("HideBanner"); }

bool VeskApplicationAndroidImp::IsInterstitialAdAvailableForTag(std::string_view tag) {
    return CanAdsByRemote() && mJavaClassUBridge.CallForBool("IsInterstitialAdAvailableForTag", tag);
}

void VeskApplicationAndroidImp::ShowInterstitialAd(Callback completed) {
    ShowInterstitialAdForTag(kInterstitialTag, std::move(completed));
}

void VeskApplicationAndroidImp::ShowInterstitialAdForTag(std::string_view tag, Callback completed) {
    if (!IsInterstitialAdAvailableForTag(tag)) {
        // Without an advert the callback runs at once, inside this call, so the caller's flow goes
        // on.
        if (completed) completed();
        return;
    }
    // Removed first, so that a second show before the first hide leaves one registration.
    onDidHideAd.Remove(this, &VeskApplicationAndroidImp::OnInterstitialAdDidHideAd);
    onDidHideAd.Add(this, &VeskApplicationAndroidImp::OnInterstitialAdDidHideAd);
    mLastCompleteInterstitialAdCallback = std::move(completed);
    mJavaClassUBridge.Call("ShowInterstitialAdForTag", tag);
}

void VeskApplicationAndroidImp::OnInterstitialAdDidHideAd() {
    onDidHideAd.Remove(this, &VeskApplicationAndroidImp::OnInterstitialAdDidHideAd);
    // The member is emptied before the call, so a callback that shows another interstitial can
    // store its own.
    if (const Callback completed = std::exchange(mLastCompleteInterstitialAdCallback, {})) completed();
}

bool VeskApplicationAndroidImp::IsIncentivizedAdAvailableForTag(std::string_view tag) {
    return CanAdsByRemote() && mJavaClassUBridge.CallForBool("IsIncentivizedAdAvailableForTag", tag);
}

void VeskApplicationAndroidImp::ShowIncentivizedAdForTag(std::string_view tag, RewardCallback completed,
                                                         float maxWaitingtimeForRewards) {
    // Clears the deadline and listeners of an earlier show; an old deadline could otherwise end
    // this one.
    StopWaitingForReward();
    mLastCompleteIncentivizedADCallback = std::move(completed);
    mDelayCompleted = maxWaitingtimeForRewards;
    // The show message may never come, and the last advert's reward must not pay for this one.
    setHasGettedADRewards(false);
    onDidHideAd.Add(this, &VeskApplicationAndroidImp::OnIncentivizedAdDidHideAd);
    onDidCompleteAdRewards.Add(this, &VeskApplicationAndroidImp::OnIncentivizedAdDidCompleted);
    onDidCompleteAdRewardsFailed.Add(this, &VeskApplicationAndroidImp::OnIncentivizedAdDidCompleted);
    mJavaClassUBridge.Call("ShowIncentivizedAdForTag", tag);
}

void VeskApplicationAndroidImp::OnIncentivizedAdDidHideAd() {
    if (mDelayCompleted <= 0) return OnShowIncentivizedAdCompleted();
    // A second hide must not push the deadline back.
    if (mRewardDeadline) return;
    // With a wait of 3, a hide at game time 100 and real time 500 sets 103 and 510; if the game
    // clock stands still, the wait ends at 510.
    mRewardDeadline = {Clock::time() + mDelayCompleted, Clock::realTime() + kLongestRewardWaitRealSeconds};
}

void VeskApplicationAndroidImp::OnIncentivizedAdDidCompleted() {
    // Success and failure both come here, as the reward flag already tells them apart. Zero means
    // the result is in: a later hide finishes at once, while an earlier one has set the deadline
    // and is finished now.
    mDelayCompleted = 0;
    if (mRewardDeadline) OnShowIncentivizedAdCompleted();
}

void VeskApplicationAndroidImp::OnFrame() {
    if (!mRewardDeadline) return;
    const double left =
        std::min(mRewardDeadline->gameTime - Clock::time(), mRewardDeadline->realTime - Clock::realTime());
    if (left <= Clock::kTolerance) OnShowIncentivizedAdCompleted();
}

void VeskApplicationAndroidImp::OnShowIncentivizedAdCompleted() {
    // Must come before the callback, which may show the next advert and would lose its new
    // listeners to a later clean-up.
    StopWaitingForReward();
    const RewardCallback completed = std::exchange(mLastCompleteIncentivizedADCallback, {});
    if (completed) completed(HasGettedADRewards());
}

void VeskApplicationAndroidImp::StopWaitingForReward() {
    mRewardDeadline.reset();
    onDidHideAd.Remove(this, &VeskApplicationAndroidImp::OnIncentivizedAdDidHideAd);
    onDidCompleteAdRewards.Remove(this, &VeskApplicationAndroidImp::OnIncentivizedAdDidCompleted);
    onDidCompleteAdRewardsFailed.Remove(this, &VeskApplicationAndroidImp::OnIncentivizedAdDidCompleted);
}

void VeskApplicationAndroidImp::InitPlendaAdConfigWithGameAccountId(std::string_view gameAccountId, bool completeTask,
                                                                    int isPaid, Callback callback) {
    if (channel() != Channel::android_plenda) return;
    mJavaClassAppActivity.Call("InitPlendaAdConfigWithGameAccountId", gameAccountId, completeTask, isPaid, "", "", -1);
    // The callback runs one second after the call, not on an answer from Java. A repeated call
    // replaces it and starts the second anew.
    mOnPlendaAdConfigDelayCallback = std::move(callback);
    CancelCall(&VeskApplicationAndroidImp::OnPlendaAdConfigDelayCallback);
    CallAfter(kPlendaConfigDelaySeconds, &VeskApplicationAndroidImp::OnPlendaAdConfigDelayCallback);
}

void VeskApplicationAndroidImp::OnPlendaAdConfigDelayCallback() {
    if (const Callback callback = std::exchange(mOnPlendaAdConfigDelayCallback, {})) callback();
}

VeskApplication::PlendaAdConfig VeskApplicationAndroidImp::GetPlendaAdConfigWithPlacementID(
    std::string_view placementID) {
    if (channel() != Channel::android_plenda) return {};
    const std::string answer = mJavaClassAppActivity.CallForText("GetPlendaAdConfigWithPlacementID", placementID);
    const Json json = ParseJsonOrNull(answer);
    if (!json.is_object()) return {};
    PlendaAdConfig config;
    for (const auto& [key, value] : json.items())
        config[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return config;
}

}  // namespace rumble
