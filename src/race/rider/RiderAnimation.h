/*
 * Gives the keys of the rider's animator as plain names and as integer hashes worked out at
 * compile time. The state's hash takes in its layer, "Base Layer.drive", while kDrive is the bare
 * name.
 */
#pragma once

#include "engine/anim/Animator.h"

/// The states and parameters of the rider's animator.
namespace rumble::RiderAnimation {

constexpr std::string_view kDrive = "drive";
constexpr std::string_view kHurt = "hurt";

constexpr int kDriveStateID = Animator::Hash("Base Layer.drive");
constexpr int kSpeedValueID = Animator::Hash("SpeedValue");
constexpr int kTurnValueID = Animator::Hash("TurnValue");
constexpr int kRunningID = Animator::Hash("Running");
constexpr int kAniMirrorID = Animator::Hash("AniMirror");
constexpr int kShootingID = Animator::Hash("Shooting");

}  // namespace rumble::RiderAnimation
