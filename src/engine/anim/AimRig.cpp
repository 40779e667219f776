#include "engine/anim/AimRig.h"

#include "engine/core/Error.h"

namespace rumble {
namespace {

constexpr float kWeightPerSecond = 8;
constexpr float kWidestTurnDegrees = 80;
/// An arm never locks straight or folds flat: either would lose the plane that its elbow bends in.
constexpr float kSharpestElbowDegrees = 20;
constexpr float kStraightestElbowDegrees = 172;

void Turn(Node& bone, const Quat& inWorld) { bone.setRotation(inWorld * bone.rotation()); }

/// The angle at the elbow that puts the hand `reach` away from the shoulder, by the law of cosines.
float ElbowDegrees(float upper, float forearm, float reach) {
    const float cosine = (upper * upper + forearm * forearm - reach * reach) / (2 * upper * forearm);
    const float degrees = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    return std::clamp(degrees, kSharpestElbowDegrees, kStraightestElbowDegrees);
}

}  // namespace

AimRig::AimRig(Node& figure, const StateMachine::AimBones& bones)
    : mFigure(figure),
      mBody(figure.Descendant(bones.body)),
      mHead(figure.Descendant(bones.head)),
      mLeftArm(FindArm(bones.leftArm)),
      mRightArm(FindArm(bones.rightArm)) {}

AimRig::Arm AimRig::FindArm(const std::vector<std::string>& bones) const {
    if (bones.size() != 3) throw Error("an arm has three bones");
    return {mFigure.Descendant(bones[0]), mFigure.Descendant(bones[1]), mFigure.Descendant(bones[2]), {}};
}

void AimRig::Apply(const Aim& wanted, float seconds) {
    if (wanted.look.weight > 0) mLook = wanted.look;
    if (Follow(mGaze, wanted.look.position, wanted.look.weight, seconds)) {
        TurnToFace(*mBody, mGaze.weight * mLook.body);
        TurnToFace(*mHead, mGaze.weight * mLook.head);
    }
    Reach(mLeftArm, wanted.leftHand, seconds);
    Reach(mRightArm, wanted.rightHand, seconds);
}

bool AimRig::Follow(Goal& goal, const Vec3& position, float weight, float seconds) const {
    if (weight > 0) goal.point = mFigure.PointToLocal(position);
    const float mostChange = kWeightPerSecond * seconds;
    goal.weight = std::clamp(weight, goal.weight - mostChange, goal.weight + mostChange);
    return goal.weight > 0;
}

/// Turns a bone by a share of what would bring the goal before the eyes.
void AimRig::TurnToFace(Node& bone, float share) const {
    const Vec3 sight = mHead->forward();
    const Vec3 toGoal = mFigure.PointToWorld(mGaze.point) - mHead->position();
    const float degrees = std::min(AngleBetween(sight, toGoal), kWidestTurnDegrees);
    Turn(bone, AboutAxis(glm::cross(sight, toGoal), degrees * share));
}

void AimRig::Reach(Arm& arm, const Aim::Reach& wanted, float seconds) const {
    if (!Follow(arm.goal, wanted.position, wanted.weight, seconds)) return;
    const Vec3 shoulder = arm.upper->position();
    const Vec3 elbow = arm.forearm->position();
    const Vec3 wrist = arm.hand->position();
    const Vec3 target = mFigure.PointToWorld(arm.goal.point);
    const Vec3 goal = Lerp(wrist, target, arm.goal.weight);
    const Quat grip = arm.hand->rotation();

    const Vec3 toShoulder = shoulder - elbow;
    const Vec3 toWrist = wrist - elbow;
    const float bend = ElbowDegrees(glm::length(toShoulder), glm::length(toWrist), glm::distance(goal, shoulder));
    Turn(*arm.forearm, AboutAxis(glm::cross(toShoulder, toWrist), bend - AngleBetween(toShoulder, toWrist)));
    Turn(*arm.upper, TurnBetween(arm.hand->position() - shoulder, goal - shoulder));

    // What the hand holds turns towards the target, however the elbow has twisted the forearm.
    const Quat pointing = TurnBetween(grip * kForward, target - shoulder);
    arm.hand->setRotation(Slerp(kUnrotated, pointing, arm.goal.weight) * grip);
}

}  // namespace rumble
