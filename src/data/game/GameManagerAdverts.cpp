/*
 * Decides whether an advert may play, plays it and reports it. InitAdsControlInformation fills
 * sRules, which the later checks read with at(), so it has to run first. A permitted interstitial
 * or video passes through BeginAdvert, which spends the allowance, and if completed through
 * FinishAdvert, which restarts the interstitial pause. A refused or interrupted one is reported
 * and still runs the caller's callback. Banners only use the allowance.
 */
#include "data/GameManager.h"
#include "data/game/RemoteNumbers.h"
#include "data/progress/ThemeManager.h"
#include "engine/core/time/Clock.h"
#include "engine/io/Store.h"
#include "framework/platform/ABTestManager.h"
#include "framework/platform/VeskApplication.h"
#include "framework/ui/Tips.h"

#include <algorithm>
#include <climits>

namespace rumble {
namespace {

using enum eTrackAdBehavior;

constexpr std::string_view kVideosWatchedKey = "playRewardsVideoTimes";
constexpr std::array kMilestoneVideoCounts{6, 9, 11, 13};

PerRun<std::map<eAdsTag, AdsControlInformation>> sRules;
PerRun<eAdsTag> sLastPlayAdsTag;
PerRun<double> sLastInterstitialAdTime;

VeskApplication& App() { return VeskApplication::Instance(); }

AdsControlInformation FetchRule(eAdsTag tag) {
    AdsControlInformation rule;
    rule.name = fmt::format("{}_{}", ABTestManager::abtValue(), EnumName(tag));
    rule.open = App().GetRemoteBool(rule.name + "_open", rule.open);
    rule.maxTimes = RemoteNumbers::kAdvertsADay.Read(rule.name);
    rule.cdSeconds = RemoteNumbers::kInterstitialPauseSeconds.Read(rule.name);
    rule.openLevel = RemoteNumbers::kInterstitialFirstLevel.Read(rule.name);
    return rule;
}

bool HasAllowance(eAdsTag tag) {
    const AdsControlInformation& rule = sRules->at(tag);
    return rule.open && rule.dayRemainTimes() > 0;
}

void UseAllowance(eAdsTag tag) {
    const AdsControlInformation& rule = sRules->at(tag);
    rule.setDayRemainTimes(rule.dayRemainTimes() - 1);
}

bool CanPlayInterstitial(eAdsTag tag) {
    const AdsControlInformation& rule = sRules->at(tag);
    // The pause must be exceeded, not just reached: with cdSeconds at 30, an advert exactly 30
    // seconds after the last is refused. Rewarded videos restart the pause as well, since they too
    // end in FinishAdvert.
    return App().IsInterstitialAdAvailable() && HasAllowance(tag) &&
           Clock::realTime() - *sLastInterstitialAdTime > rule.cdSeconds &&
           ThemeManager::Instance().playTimes() >= rule.openLevel;
}

void BeginAdvert(eAdsTag tag) {
    // Charged at the start, so a video that the player breaks off still costs one of today's
    // times.
    UseAllowance(tag);
    *sLastPlayAdsTag = tag;
    const int positionType = static_cast<int>(GameManager::AdsTag2AdType(tag));
    App().SetKeyValue2NativeCode("rit_scene_describe", std::to_string(positionType));
    GameManager::TrackAd(gt_ad_show, tag);
}

void FinishAdvert(eAdsTag tag) {
    GameManager::ResetInterstitialAdTime();
    GameManager::TrackAd(gt_ad_show_end, tag, "success");
}

void CountWatchedVideo() {
    // A stored count may stand at the highest already.
    const int stored = GameManager::playRewardsVideoTimes();
    const int watched = stored == INT_MAX ? stored : stored + 1;
    GameManager::setPlayRewardsVideoTimes(watched);
    // A stored 5 becomes 6 and sends reward_6times; 7 sends nothing. Each name built here needs
    // its tokens in the build settings, because TrackMilestone looks them up with at().
    if (std::ranges::count(kMilestoneVideoCounts, watched))
        GameManager::TrackMilestone(fmt::format("reward_{}times", watched));
}

void ReportLostReward(eAdsTag tag, std::string_view toastKey, std::string_view result) {
    Tips::Show(GameManager::GetText(toastKey));
    GameManager::TrackAd(gt_ad_show_end, tag, result);
}

}  // namespace

void GameManager::InitAdsControlInformation() {
    // Walks the values from 0 until one has no name, so the tags must stay consecutive: a gap
    // would leave every tag after it without a rule, and at() would throw for it.
    for (int value = 0; !EnumName(eAdsTag{value}).empty(); ++value) {
        const AdsControlInformation& rule = (*sRules)[eAdsTag{value}] = FetchRule(eAdsTag{value});
        rule.setDayRemainTimes(rule.maxTimes);
    }
}

void GameManager::ShowBanner() {
    // Hidden before the check, so a used-up allowance also removes the banner that is up.
    App().HideBanner();
    if (!HasAllowance(eAdsTag::banner_game)) return;
    UseAllowance(eAdsTag::banner_game);
    App().ShowBanner(/*isTop=*/false);
}

void GameManager::PlayInterstitialAd(eAdsTag adsTag, Callback callback) {
    if (!CanPlayInterstitial(adsTag)) {
        TrackAd(gt_ad_show_end, adsTag, "failed");
        if (callback) callback();
        return;
    }
    BeginAdvert(adsTag);
    App().ShowInterstitialAd([adsTag, callback = std::move(callback)] {
        FinishAdvert(adsTag);
        if (callback) callback();
    });
}

bool GameManager::CanPlayRewardsVideoAds(eAdsTag adsTag) {
    return App().IsIncentivizedAdAvailable() && HasAllowance(adsTag);
}

void GameManager::PlayRewardsVideoAds(eAdsTag adsTag, std::function<void(bool earned)> callback) {
    TrackAd(gt_ad_button_click, adsTag);
    if (!CanPlayRewardsVideoAds(adsTag)) {
        // The callback is required here: it is called without a test for empty, and an empty
        // std::function throws.
        callback(false);
        ReportLostReward(adsTag, "@15001", "failed");
        return;
    }
    BeginAdvert(adsTag);
    App().ShowIncentivizedAd([adsTag, callback = std::move(callback)](bool earned) {
        if (earned) {
            FinishAdvert(adsTag);
            CountWatchedVideo();
        } else {
            ReportLostReward(adsTag, "@15002", "interrupt");
        }
        callback(earned);
    });
}

void GameManager::ResetInterstitialAdTime() { *sLastInterstitialAdTime = Clock::realTime(); }
// A click arrives without a tag, so it is credited to the last advert that BeginAdvert recorded;
// ShowBanner does not record one.
void GameManager::OnADWasClicked() { TrackAd(gt_ad_click, *sLastPlayAdsTag); }

int GameManager::playRewardsVideoTimes() { return Store::GetInt(kVideosWatchedKey); }
void GameManager::setPlayRewardsVideoTimes(int times) { Store::SetInt(kVideosWatchedKey, times); }

}  // namespace rumble
