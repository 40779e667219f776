#pragma once

#include "framework/platform/AnalyticsValue.h"

// What analytics events are made of. These members' names and numbers are sent as they stand.
namespace rumble {

enum class eTrackGuideType { trialstick = 1, getstick, buystick, usestick, upgradestick, clickchallenge };

enum class eTrackClickButtonType {
    signin = 1,
    task,
    weapon,
    motor,
    rate_unlike,
    rate_like,
    redeemcode,
    ceremony,
    challenge,
    challengenow,
};

enum class eTrackActivityType { signin = 1, task };

enum class EndPlayType { incomplete, success, fail };

enum class eTrackAdBehavior { gt_ad_button_show, gt_ad_button_click, gt_ad_click, gt_ad_show, gt_ad_show_end };

enum class eTrack_ad_position_type {
    lottery = 1,
    revive,
    multipleRewards,
    getPower,
    unlockItem,
    unlockLevel,
    accelerate,
    upgrade,
    skip,
    save,
    task,
    share,
};

/// How a race stood when it ended, or when the player took a fatal hit.
struct RaceReport {
    float duration = 0;
    int kill_num = 0;
    /// The share of the road behind the player, 0 to 1.
    float percentage = 0;
    /// 0 for the leader.
    int rank = 0;
    std::string deathType = "none";
    int continueTimes = 0;
    std::string behavior = "none";
};

/// What a race paid.
struct RacePayout {
    int leveldiamond = 0;
    int multipleCoin = 0;
    int levelEndCoin = 0;
};

}  // namespace rumble
