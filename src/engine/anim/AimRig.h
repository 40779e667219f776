#pragma once

#include "engine/anim/Aiming.h"
#include "engine/anim/StateMachine.h"
#include "engine/scene/Node.h"

namespace rumble {

/// Bends a posed figure towards an `Aim`. Weights ease in and out, so that a head never snaps round.
class AimRig {
public:
    AimRig(Node& figure, const StateMachine::AimBones& bones);

    void Apply(const Aim& wanted, float seconds);

private:
    /// A point that is being aimed at, or let go of. It is kept in the figure's space, which may be moving fast.
    struct Goal {
        Vec3 point{0};
        float weight = 0;
    };

    struct Arm {
        Ref<Node> upper;
        Ref<Node> forearm;
        Ref<Node> hand;
        Goal goal;
    };

    Arm FindArm(const std::vector<std::string>& bones) const;
    /// Returns whether the goal has any pull.
    bool Follow(Goal& goal, const Vec3& position, float weight, float seconds) const;
    void TurnToFace(Node& bone, float share) const;
    void Reach(Arm& arm, const Aim::Reach& wanted, float seconds) const;

    Node& mFigure;
    Ref<Node> mBody;
    Ref<Node> mHead;
    Arm mLeftArm;
    Arm mRightArm;
    Goal mGaze;
    Aim::Look mLook;
};

}  // namespace rumble
