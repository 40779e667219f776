#pragma once

#include "data/game/RemoteNumbers.h"

#include <string>

namespace rumble {

/// The places where the game shows or offers an advert.
enum class eAdsTag {
    none,
    banner_game,
    inter_end,
    inter_challenge_end,
    reward_game_continue,
    reward_game_result_getfree,
    reward_shop_motor,
    reward_shop_weapon,
    reward_trial_motor,
    reward_trial_weapon,
    reward_gem_getfree,
    reward_signin_getfree,
    reward_complete_task,
    reward_refresh_task,
    reward_game_bonus_result_getfree,
    reward_shop_weapon_upgrade,
    reward_home_weapon_upgrade,
    reward_shop_motor_upgrade,
    reward_home_motor_upgrade,
    reward_change_motor,
    reward_change_weapon,
    reward_shield,
    reward_challenge_continue,
};

/// The rule of one placement.
struct AdsControlInformation {
    bool open = true;
    /// Adverts a day.
    int maxTimes = RemoteNumbers::kAdvertsADay.fallback;
    /// An interstitial waits this long after any finished advert, and for this many cleared levels.
    int cdSeconds = RemoteNumbers::kInterstitialPauseSeconds.fallback;
    int openLevel = RemoteNumbers::kInterstitialFirstLevel.fallback;
    /// Holds the version and the A/B group, so that a change of either starts afresh.
    std::string name;

    /// The store's key for today's allowance.
    std::string days() const;
    int dayRemainTimes() const;
    void setDayRemainTimes(int times) const;
};

}  // namespace rumble
