/*
 * Steers a computer rider by moving targetX, in a machine of three states that probes with box
 * casts. HoldLine lets the target settle at the present x and looks out; a thing ahead leads to
 * Swerve, a place beyond the verge to ReturnToMiddle, and both go back to HoldLine when done or
 * blocked. mIsTurnLeft carries the chosen side between the states and must be set before
 * turningSideHitDistance is asked.
 */
#include "data/tables/levels/AITemplate.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/rider/MotorcycleAI.h"

namespace rumble {
namespace {

using namespace GameWorldUtils;

constexpr LayerMask kTrafficLayers =
    Layers::MaskOf(Layer_Motor) | Layers::MaskOf(Layer_Vehicle) | Layers::MaskOf(Layer_Walker);
constexpr LayerMask kForwardLayers = kTrafficLayers | Layers::MaskOf(Layer_Obstacle);
constexpr LayerMask kSidewaysLayers =
    kTrafficLayers | Layers::MaskOf(Layer_Boundary) | Layers::MaskOf(Layer_AccelerationRibbon);

/// The radar's box is tall enough to see from a jump, and passes over ribbons and spills.
const Vec3 kRadarHalfExtents{0.5f, 10, 0.8f};
constexpr float kRadarClearanceMetres = 0.25f;
// Stands for an empty cast, so that the plain distance tests read it as clear.
constexpr float kNothingInSightMetres = 99999;

// Measured from the middle of a box that reaches 0.5 metres to each side, so half a metre is left
// beside it.
constexpr float kRoomToTurnMetres = 1;
constexpr float kSwerveMetres = 5;
constexpr float kSwerveBuildUpSeconds = 0.5f;
constexpr float kLeastUrgencyMetres = 0.3f;

/// A rider beyond the verge, with room enough, returns to the outer lane.
constexpr float kVergeX = 3.5f;
constexpr float kOuterLaneX = 3;
constexpr float kRoomToReturnMetres = 1.5f;

}  // namespace

void MotorcycleAI::InitSteering() {
    mAIControllerFSM.Add(kHoldingLine, {}, BindTo(this, &MotorcycleAI::HoldLine));
    mAIControllerFSM.Add(kTurning, {}, BindTo(this, &MotorcycleAI::Swerve));
    mAIControllerFSM.Add(kAligning, {}, BindTo(this, &MotorcycleAI::ReturnToMiddle));
}

void MotorcycleAI::HoldLine(LiteFSMState& state) {
    targetX = Lerp(targetX, x(), state.TickTime);
    if (forwardHitDistance() < mAITemplate->radarCastDistance) {
        const float left = leftHitDistance();
        const float right = rightHitDistance();
        if (std::max(left, right) <= kRoomToTurnMetres) return;
        mIsTurnLeft = left > right;
        mAIControllerFSM.setNextState(kTurning);
    } else if (std::abs(x()) > kVergeX) {
        mIsTurnLeft = x() > 0;
        // More room is asked for here than the 1 metre at which ReturnToMiddle gives up, so that
        // the states do not flip to and fro.
        if (turningSideHitDistance() > kRoomToReturnMetres) mAIControllerFSM.setNextState(kAligning);
    }
}

// The nearer the thing ahead, the harder the swerve.
void MotorcycleAI::Swerve(LiteFSMState& state) {
    const float range = mAITemplate->radarCastDistance;
    const float ahead = forwardHitDistance();
    if (ahead >= range || turningSideHitDistance() < kRoomToTurnMetres) {
        return mAIControllerFSM.setNextState(kHoldingLine);
    }
    // With a range of 10 and a thing at 4, urgency is 0.6 and the full offset 3 metres. The offset
    // is added to the present x at each step, so the target keeps running ahead of the rider until
    // the way is clear.
    const float urgency = std::max(kLeastUrgencyMetres, range - ahead) / range;
    const float offset = kSwerveMetres * urgency * Clamp01(state.TickTime / kSwerveBuildUpSeconds);
    targetX = x() + (mIsTurnLeft ? -offset : offset);
}

void MotorcycleAI::ReturnToMiddle(LiteFSMState& state) {
    if (std::abs(x()) > kOuterLaneX && forwardHitDistance() > mAITemplate->radarCastDistance) {
        targetX = Lerp(targetX, mIsTurnLeft ? kOuterLaneX : -kOuterLaneX, state.TickTime);
        if (turningSideHitDistance() >= kRoomToTurnMetres) return;
    }
    mAIControllerFSM.setNextState(kHoldingLine);
}

float MotorcycleAI::forwardHitDistance() const { return HitDistance(kForward, kForwardLayers); }
float MotorcycleAI::leftHitDistance() const { return HitDistance(-kRight, kSidewaysLayers); }
float MotorcycleAI::rightHitDistance() const { return HitDistance(kRight, kSidewaysLayers); }

// From the motorcycle's middle, not from the face of the radar's box.
float MotorcycleAI::HitDistance(const Vec3& direction, LayerMask layers) const {
    const Physics::Box radar{{x(), kRadarHalfExtents.y + kRadarClearanceMetres, z()}, kRadarHalfExtents};
    const std::optional<Hit> hit = Physics::CastBox(radar, direction, mAITemplate->radarCastDistance, {layers});
    // A forward hit may lie up to 0.8 metres beyond radarCastDistance, as the cast starts from the
    // box's front face; the states take that as clear.
    return hit ? glm::dot(hit->point - radar.center, direction) : kNothingInSightMetres;
}

}  // namespace rumble
