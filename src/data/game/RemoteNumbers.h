#pragma once

#include <string_view>

namespace rumble {

/// A whole number that the remote parameters may set, and the range that the game holds it to: beyond it a sum or a
/// product could overflow, a cost would pay the player, or a limit would mean nothing. A value outside the range
/// gives the default, as a missing one or one of another type does.
struct RemoteNumber {
    /// The parameter's name; for an advert rule, the end of it, after the rule's own name.
    std::string_view name;
    int fallback;
    int least;
    int most;

    /// The parameter `prefix` followed by `name`.
    int Read(std::string_view prefix = {}) const;
};

/// Every number that the game reads from the remote parameters, in one place; docs/reliability.md lists them.
namespace RemoteNumbers {

/// Rewards are multiplied by these and added up.
inline constexpr int kMostRewardMultiple = 100;
inline constexpr int kMostRewardCount = 100'000;

inline constexpr RemoteNumber kGameRewardGetfreeMultiple{"gameRewardGetfreeMultiple", 4, 1, kMostRewardMultiple};
inline constexpr RemoteNumber kGetfreeGemRewardMultiple{"getfreeGemRewardMultiple", 2, 1, kMostRewardMultiple};
inline constexpr RemoteNumber kSigninGetfreeMultiple{"signinGetfreeMultiple", 3, 1, kMostRewardMultiple};
inline constexpr RemoteNumber kGetfreeGemRewardCount{"getfreeGemRewardCount", 50, 0, kMostRewardCount};
/// In flags; a negative cost would give them.
inline constexpr RemoteNumber kChallengeCost{"challengeCost", 3, 0, kMostRewardCount};

// An advert rule's, after the placement's rule name.

/// Adverts a day; the default already means no limit.
inline constexpr RemoteNumber kAdvertsADay{"_maxTimes", 99'999, 0, 99'999};
/// Seconds that an interstitial waits after any finished advert; at most a day.
inline constexpr RemoteNumber kInterstitialPauseSeconds{"_cdSeconds", 60, 0, 86'400};
/// Cleared levels before interstitials begin; at most as many as the level counter holds.
inline constexpr RemoteNumber kInterstitialFirstLevel{"_openLevel", 5, 0, 100'000'000};

}  // namespace RemoteNumbers

}  // namespace rumble
