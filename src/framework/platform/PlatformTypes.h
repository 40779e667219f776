#pragma once

// What the game and the native layer tell each other. The numbers travel, so they never change.
namespace rumble {

/// The store or publisher that a build is made for.
enum class Channel {
    none,
    ios_appstore,
    ios_plenda,
    ios_pelto,
    android_googleplay,
    android_kitrow,
    android_plenda,
    android_pure,
    android_huawei,
    android_pelto,
    android_vivo,
    android_oppo,
    android_xiaomi,
    android_brox
};

enum class TapticImpactType { Light, Medium, Heavy };

enum class AdsType { Primary, Fallback };

enum class GAProgressionStatus { Start = 1, Complete, Fail };

enum class RealNameVerifiedResult {
    SuccForAdult = 1,
    SuccForMinorAdult = 2,
    AlreadyVerified = -1,
    FailCommon = -2,
    FailNet = -3,
    FailInvalidCardID = -4,
    FailInvalidLoginToken = -5,
    FailNotMatch = -6,
    FailUserCancle = -7,
    FailForNotLogin = -8
};

struct RealNameVerifiedModel {
    bool isRealNameVerified = false;
    bool isAdult = false;
};

enum class AntiAddictionPolicy { Adult = 1, NotAdult, UserGuest, DeviceGuest };

enum class AntiAddictionLimitType {
    None,
    TimeUsed,
    InLimitDuration,
    GuestRecreate,
    GuestExperenceTimeUsed,
    PreReminder
};

struct AntiAddictionResultModel {
    int remainingTime = 0;
    AntiAddictionLimitType limitType = AntiAddictionLimitType::None;
    AntiAddictionPolicy antiAddictionPolicy = AntiAddictionPolicy::Adult;
};

}  // namespace rumble
