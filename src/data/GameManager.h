#pragma once

#include "data/game/Adverts.h"
#include "data/game/Tracking.h"
#include "data/shop/ItemType.h"
#include "data/tables/CommonConfigTemplate.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"

namespace rumble {

class Node;

/// The player's wallet and saved flags, and the services that every screen shares.
/// Each of its concerns has a source file in `game/`.
class GameManager {
public:
    GameManager() = delete;

    /// Once, at start-up, after the tables' language mapping is in place.
    static void Init();
    static const CommonConfigTemplate& config();

    // The wallet. Nothing here checks that the player can pay; `reason` goes to analytics.

    static int coin();
    static int gem();
    static int flag();
    static void setCoin(int balance);
    static void setGem(int balance);
    static void setFlag(int balance);
    static void AddCoin(int count, std::string_view reason);
    static void AddGem(int count, std::string_view reason);
    static void AddFlag(int count, std::string_view reason);
    static void ReduceCoin(int count, std::string_view reason);
    static void ReduceGem(int count, std::string_view reason);
    static void ReduceFlag(int count, std::string_view reason);
    /// Each is raised with the new balance after every write.
    static Event<int>& onCoinChanged();
    static Event<int>& onGemChanged();
    static Event<int>& onFlagChanged();

    // The tutorial's steps, each true while it is still to do.

    static bool guideFirstTrial();
    static bool guideFirstTrialGet();
    static bool guideFirstBuy();
    static bool guideFirstUse();
    static bool guideFirstUpgrade();
    static bool guideFirstClickChallenge();
    static void setGuideFirstTrial(bool pending);
    static void setGuideFirstTrialGet(bool pending);
    static void setGuideFirstBuy(bool pending);
    static void setGuideFirstUse(bool pending);
    static void setGuideFirstUpgrade(bool pending);
    static void setGuideFirstClickChallenge(bool pending);

    // Other flags and settings.

    /// The steering slider, 0 to 1.
    static float sensitivityFactor();
    static void setSensitivityFactor(float factor);
    /// The steering gain that the slider stands for.
    static float sensitivityValue();
    static Event<>& onSensitivityChanged();

    /// Whether the next race marks a rival for revenge.
    static bool needRevenge();
    static void setNeedRevenge(bool need);

    /// Not saved: the platform says so anew in each run.
    static bool needRealNameVerified();
    static void setNeedRealNameVerified(bool need);
    static Event<>& onRealNameVerifiedStateChanged();

    // The calendar, on the device's local clock, and the daily sign-in.

    /// Days and seconds since the start of the year 1.
    static int nowDay();
    static int64_t nowTime();
    static int64_t nextDay00Time();
    /// Whether the first start on this device is less than a day ago.
    static bool isPlayIn24hours();

    static int signinTimes();
    /// Records a sign-in; the next is allowed from midnight.
    static void setSigninTimes(int times);
    /// In seconds.
    static int signinRemainingTimes();
    static bool canSignin();
    static Event<>& onSignin();

    /// The holiday event, with its flags and its exchange, never ends.
    static constexpr bool isInNationalDay() { return true; }
    static constexpr bool hasNationalDayActivity() { return true; }
    static constexpr int remainingNationalDayTime() { return 999'999'999; }
    static std::string nationalDayCountdownString();

    // Texts and numbers.

    /// Throws for a key without a text.
    static std::string GetText(std::string_view key);
    template <class First, class... Rest>
    static std::string GetText(std::string_view key, const First& first, const Rest&... rest) {
        return Format(GetText(key), first, rest...);
    }
    /// A finishing place in words; the winner's is 0.
    static std::string GetRank(int rank);
    static std::string GetTimeLimitDescription();
    /// A count's short label: "999", "1.2K", "2.3M".
    static std::string KM(int count);

    // Rewards.

    static int GetDefeatPlayerRewards(int defeatPlayerCount);
    static int GetRankRewards(int rank);
    static int GetRewards(int defeatPlayerCount, int rank);
    /// The position of a level row among its item's, or 0 when it is not one of them.
    static int GetAttributeIndex(const WeaponTemplate& weapon, const WeaponAttributeTemplate& attribute);
    static int GetAttributeIndex(const MotorcycleTemplate& motor, const MotorcycleAttributeTemplate& attribute);

    /// What an advert is worth, which the remote parameters may change.
    static int gameRewardGetfreeMultiple();
    static int getfreeGemRewardMultiple();
    static int getfreeGemRewardCount();
    static int signinGetfreeMultiple();

    // Effects.

    /// Instantiates "Effect/<name>/<name>".
    static Node& PlayEffect(std::string_view name, Node* parent);
    /// Instantiates "Effect/ITO/<name>". Without a positive `delayDestroy`, in game seconds, the caller removes it.
    static Node& PlayITOEffect(std::string_view name, Node* parent, float delayDestroy = 0);
    /// Makes the model of `parent` glitter.
    static void PlayFlash(Node& parent);
    static void PlayFlyEffect(std::string_view path, const Node& begin, Node& end);
    /// Each flies to the currency box, if there is one. The balance is the caller's to change.
    static void FlyCoinFrom(const Node& begin);
    static void FlyGemFrom(const Node& begin);
    static void FlyFlagFrom(const Node& begin);
    /// Makes the particles that would stay behind in the world move with `customSimulationSpace`.
    static void TranslateEffectSimulationWorldToCustom(Node& node, Node& customSimulationSpace);
    /// Lifts `parent` above the rest of the interface and points at it. The caller destroys the finger.
    static Node& ShowFingerHint(Node& parent);

    /// Glides to a time scale on real time, from whatever scale it finds once `delay` has passed.
    static void SetTimeScale(float timeScale, float duration, float delay = 0);
    static void KillTimeScale();

    // Adverts.

    /// Builds every placement's rule from the remote parameters, with a full allowance for today.
    static void InitAdsControlInformation();
    static void ShowBanner();
    /// `callback` runs after the advert, or at once when the rules allow none.
    static void PlayInterstitialAd(eAdsTag adsTag, Callback callback);
    /// `callback` learns whether the reward was earned. A failure shows its own toast.
    static void PlayRewardsVideoAds(eAdsTag adsTag, std::function<void(bool earned)> callback);
    static bool CanPlayRewardsVideoAds(eAdsTag adsTag);
    static void ResetInterstitialAdTime();
    static void OnADWasClicked();
    static eTrack_ad_position_type AdsTag2AdType(eAdsTag adsTag);
    static std::string_view AdType2Description(eTrack_ad_position_type type);
    /// Rewarded videos watched to their end on this device.
    static int playRewardsVideoTimes();
    static void setPlayRewardsVideoTimes(int times);

    // The rating prompt.

    /// Opens the rating panel, which reports the player's choice. Start-up fills this slot.
    using RatingPrompt = std::function<void(std::function<void(bool liked)> answered)>;
    static RatingPrompt& ratingPrompt();
    /// `callback` runs once the prompt is answered, or at once when none is due.
    static void RateInGame(Callback callback);
    static bool ratingsGuide();
    static int RateInGameTimes();
    static void setRateInGameTimes(int times);
    static int LastRateInGameDay();
    static void setLastRateInGameDay(int day);

    // Analytics.

    /// Sends an event with the level and the A/B label after its own parameters.
    static void Track(std::string_view eventName, AnalyticsParameters parameters = {});
    static void Track(std::string_view eventName, std::string key, AnalyticsValue value);
    /// Sends an event that carries only the token of this store channel.
    static void TrackWithEventToken(std::string_view eventName, std::string_view iOS_eventToken,
                                    std::string_view android_gp_eventToken);
    /// The same with the build's tokens for that event, and only on the player's first day.
    static void TrackMilestone(std::string_view eventName);
    static void TrackGetCoins(std::string_view coin_type, std::string_view method, int coin_num, int coin_left);
    static void TrackCostCoins(std::string_view coin_type, std::string_view method, int coin_num, int coin_left);
    static void TrackGuide(eTrackGuideType step);
    static void TrackClickButton(eTrackClickButtonType type);
    static void TrackActivity(eTrackActivityType type, std::string_view reward_name, int reward_num,
                              AnalyticsValue ext);
    static void TrackEndPlay(EndPlayType endPlayType, const RaceReport& race, const RacePayout& payout = {});
    static void TrackEndPlay_Incomplete(float duration, int kill_num, float percentage, int rank, int continueTimes);
    static void TrackChallengeEndPlay(bool success, const RaceReport& race);
    static void TrackGetEqu(ItemType type, std::string_view key, const QualityTemplate& quality,
                            std::string_view method);
    static void TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, std::string_view result = {});

private:
    static void LoadFirstLaunch();
    static void LoadSignin();
};

}  // namespace rumble
