/*
 * Turns game events into analytics calls. The typed functions gather parameters from their
 * arguments, the themes, the challenge and the shop, and pass them to Track, which adds the level
 * and the A/B label and sends them. Events with a store token go through TrackWithEventToken
 * instead and carry none of these. Advert events also translate the placement into a position type
 * and its label. The managers are read at the moment of the call, so a report sent after they
 * advance describes the next level.
 */
#include "data/GameManager.h"
#include "data/progress/ChallengeManager.h"
#include "data/progress/ThemeManager.h"
#include "data/shop/ShopManager.h"
#include "framework/platform/ABTestManager.h"
#include "framework/platform/BuildSettings.h"
#include "framework/platform/VeskApplication.h"

#include <algorithm>

namespace rumble {
namespace {

/// Replaces a parameter of that name where it stands, or adds it at the end.
void Set(AnalyticsParameters& parameters, const std::string& name, const AnalyticsValue& value) {
    // Searches by the pair's first member, the name. A play_lev that the caller already passed is
    // thus overwritten, not sent twice.
    const auto found = std::ranges::find(parameters, name, &AnalyticsParameters::value_type::first);
    if (found == parameters.end()) {
        parameters.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

void TrackWallet(std::string_view eventName, std::string_view type, std::string_view method, int count, int left) {
    GameManager::Track(eventName, {{"coin_type", type}, {"method", method}, {"coin_num", count}, {"coin_left", left}});
}

// Rounds to the nearest second, halves away from zero: 12.4 gives 12 and 12.5 gives 13.
int WholeSeconds(float seconds) { return static_cast<int>(std::lround(seconds)); }
// Cuts off instead of rounding: 0.999 gives 99%, so 100% appears only for a share that reaches 1.
std::string Percent(float share) { return fmt::format("{}%", static_cast<int>(share * 100)); }

}  // namespace

void GameManager::Track(std::string_view eventName, AnalyticsParameters parameters) {
    // A playTimes() of 4 is sent as 5, under both names.
    const int level = ThemeManager::Instance().playTimes() + 1;
    Set(parameters, "play_lev", level);
    Set(parameters, "ectype_name", level);
    Set(parameters, "ABT", ABTestManager::abtValue());
    VeskApplication::Instance().AnalyticsCustom(eventName, parameters);
}

void GameManager::Track(std::string_view eventName, std::string key, AnalyticsValue value) {
    Track(eventName, {{std::move(key), std::move(value)}});
}

void GameManager::TrackWithEventToken(std::string_view eventName, std::string_view iOS_eventToken,
                                      std::string_view android_gp_eventToken) {
    VeskApplication& app = VeskApplication::Instance();
    // Every channel but the App Store takes the second token.
    const bool onAppStore = app.channel() == Channel::ios_appstore;
    app.AnalyticsCustomWithEventToken(eventName, onAppStore ? iOS_eventToken : android_gp_eventToken);
}

void GameManager::TrackMilestone(std::string_view eventName) {
    // Tested before the look-up, so tokens are needed only on the first day; from then on the call
    // does nothing. On that day a name missing from eventTokens makes at() throw.
    if (!isPlayIn24hours()) return;
    const BuildSettings::EventTokens& tokens = BuildSettings::current().eventTokens.at(std::string(eventName));
    TrackWithEventToken(eventName, tokens.appStore, tokens.otherStores);
}

void GameManager::TrackGetCoins(std::string_view coin_type, std::string_view method, int coin_num, int coin_left) {
    TrackWallet("gt_get_coins", coin_type, method, coin_num, coin_left);
}

void GameManager::TrackCostCoins(std::string_view coin_type, std::string_view method, int coin_num, int coin_left) {
    TrackWallet("gt_cost_coins", coin_type, method, coin_num, coin_left);
}

void GameManager::TrackGuide(eTrackGuideType step) {
    // The step goes out twice, as its number and as the enum value, so renumbering the enum
    // changes guide_id in the reports.
    Track("gt_guide", {{"guide_id", static_cast<int>(step)}, {"guide_name", step}});
}

void GameManager::TrackClickButton(eTrackClickButtonType type) {
    Track("gt_all_button_click", {{"button_id", static_cast<int>(type)}, {"button_name", type}});
}

void GameManager::TrackActivity(eTrackActivityType type, std::string_view reward_name, int reward_num,
                                AnalyticsValue ext) {
    Track("gt_activity", {{"activity_id", static_cast<int>(type)},
                          {"activity_name", type},
                          {"reward_name", reward_name},
                          {"reward_num", reward_num},
                          {"ext", std::move(ext)}});
}

// Without a payout argument, the three reward fields carry the defaults of RacePayout. Weapon and
// motorcycle are those selected in the shop, also when another was ridden on trial.
void GameManager::TrackEndPlay(EndPlayType endPlayType, const RaceReport& race, const RacePayout& payout) {
    const ThemeManager& themes = ThemeManager::Instance();
    const ShopManager& shop = ShopManager::Instance();
    // Places count from 0 for the winner, so rank 0 is reported as 1.
    Track("gt_end_play", {{"play_type", themes.currentLevel()->type},
                          {"result", endPlayType},
                          {"duration", WholeSeconds(race.duration)},
                          {"kill_num", race.kill_num},
                          {"passed", "no"},
                          {"percentage", Percent(race.percentage)},
                          {"rank", race.rank + 1},
                          {"equ1_id", shop.selectedWeapon().key()},
                          {"equ2_id", shop.selectedMotorcycle().key()},
                          {"playermotorlevel", shop.selectedMotorcycle().level()},
                          {"playerweaponlevel", shop.selectedWeapon().level()},
                          {"deathType", race.deathType},
                          {"continueTimes", race.continueTimes},
                          {"behavior", race.behavior},
                          {"leveldiamond", payout.leveldiamond},
                          {"multipleCoin", payout.multipleCoin},
                          {"levelEndCoin", payout.levelEndCoin},
                          {"failTimes", themes.currentLevelfailedTimes()}});
}

void GameManager::TrackEndPlay_Incomplete(float duration, int kill_num, float percentage, int rank, int continueTimes) {
    // Whatever is not named here, such as deathType and behavior, keeps the default of RaceReport.
    TrackEndPlay(EndPlayType::incomplete, {.duration = duration,
                                           .kill_num = kill_num,
                                           .percentage = percentage,
                                           .rank = rank,
                                           .continueTimes = continueTimes});
}

void GameManager::TrackChallengeEndPlay(bool success, const RaceReport& race) {
    // The challenge keeps its own level index and failure count. An index of 2 is sent as 3,
    // beside the theme level that Track adds.
    const ChallengeManager& challenge = ChallengeManager::instance();
    Track("gt_challenge_end", {{"challenge_lev", challenge.levelIndex() + 1},
                               {"result", success ? EndPlayType::success : EndPlayType::fail},
                               {"duration", WholeSeconds(race.duration)},
                               {"kill_num", race.kill_num},
                               {"percentage", Percent(race.percentage)},
                               {"rank", race.rank + 1},
                               {"deathType", race.deathType},
                               {"continueTimes", race.continueTimes},
                               {"behavior", race.behavior},
                               {"failTimes", challenge.currentLevelfailedTimes()}});
}

void GameManager::TrackGetEqu(ItemType type, std::string_view key, const QualityTemplate& quality,
                              std::string_view method) {
    // The item is reported at level 1 in each case; equ_qua is the number of its quality.
    Track("gt_get_equ",
          {{"equ_id", key}, {"equ_position", type}, {"equ_qua", quality.level}, {"equ_lev", 1}, {"method", method}});
}

void GameManager::TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, std::string_view result) {
    // These two tags are the interstitials; every other tag is reported as a rewarded video with
    // that slot.
    const bool interstitial = adsTag == eAdsTag::inter_end || adsTag == eAdsTag::inter_challenge_end;
    const BuildSettings& settings = BuildSettings::current();
    AnalyticsParameters parameters{{"ad_type", interstitial ? "inter" : "rv"},
                                   {"rit_id", interstitial ? settings.interstitialSlotId : settings.rewardedSlotId},
                                   {"ad_position", adsTag},
                                   {"ad_position_type", AdType2Description(AdsTag2AdType(adsTag))}};
    // Button clicks and starts pass no result, and the event then lacks the parameter instead of
    // carrying an empty one.
    if (!result.empty()) parameters.emplace_back("result", result);
    Track(EnumName(behavior), std::move(parameters));
}

eTrack_ad_position_type GameManager::AdsTag2AdType(eAdsTag adsTag) {
    using enum eAdsTag;
    using enum eTrack_ad_position_type;
    // Several tags share one type, so this cannot be reversed. A tag added to the enum without a
    // case here lands in lottery, as none and banner_game do.
    switch (adsTag) {
        case inter_end:
        case inter_challenge_end: return unlockLevel;
        case reward_game_continue:
        case reward_challenge_continue: return revive;
        case reward_game_result_getfree:
        case reward_game_bonus_result_getfree:
        case reward_signin_getfree: return multipleRewards;
        case reward_shop_motor:
        case reward_shop_weapon:
        case reward_trial_motor:
        case reward_trial_weapon:
        case reward_change_motor:
        case reward_change_weapon:
        case reward_shield: return unlockItem;
        case reward_gem_getfree: return getPower;
        case reward_complete_task:
        case reward_refresh_task: return skip;
        case reward_shop_weapon_upgrade:
        case reward_home_weapon_upgrade:
        case reward_shop_motor_upgrade:
        case reward_home_motor_upgrade: return upgrade;
        default: return lottery;
    }
}

std::string_view GameManager::AdType2Description(eTrack_ad_position_type type) {
    constexpr std::array kLabels{"抽奖", "复活",     "多倍奖励", "体力获取", "解锁物品", "解锁关卡",
                                 "加速", "升级物品", "跳过",     "保留进度", "每日任务", "分享"};
    // Types count from 1, so type 2 picks the second label, and the order of kLabels must follow
    // the enum. A type of 0 wraps to the largest size_t, and at() throws, as it does for 13 and
    // up. The view stays valid after the return because it points into string literals.
    return kLabels.at(static_cast<size_t>(type) - 1);
}

}  // namespace rumble
