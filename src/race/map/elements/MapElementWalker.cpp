/*
 * Moves a pedestrian through idle, walk and turn states until a hard enough hit makes him a
 * ragdoll. Serialize places him and leaves him disabled; Enter fetches his parts, builds the
 * states and only then enables him. Each frame feeds the state machine, whose choices rest on one
 * forward box cast. OnTrigger judges the hit, slows the striker and calls Death before it raises
 * the event.
 */
#include "race/map/elements/MapElementWalker.h"

#include "engine/anim/Animator.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Templates.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/map/Motions.h"

namespace rumble {
namespace {

constexpr int kWalking = Animator::Hash("walking");
constexpr float cBoxCastDistance = 1;
const Vec3 kProbeMargin{0.05f, 1, 0.05f};
constexpr float kShortestPauseSeconds = 0.5f;
constexpr float kLongestPauseSeconds = 2.5f;
const Vec3 kTurnDegrees{0, -90, 0};
constexpr float kTurnSeconds = 0.5f;
constexpr float kWarningBobMetres = 0.5f;
constexpr float kWarningBobSeconds = 0.3f;

/// The share of its speed that a body loses by a square hit, and below which a hit only brushes him.
constexpr float kSquareHitShare = 0.5f;
constexpr float kGlancingShare = 0.15f;
constexpr float kWalkerKilograms = 60;
constexpr float kThrowPerMetreOfHeight = 0.5f;

PerRun<Event<MapElementWalker&, Collider&>> sOnBeStriked;

}  // namespace

Event<MapElementWalker&, Collider&>& MapElementWalker::onBeStriked() { return *sOnBeStriked; }

// Once he is entered his pelvis gives the position, since a thrown ragdoll leaves the node behind.
float MapElementWalker::refz() const { return mRagdollTrans ? mRagdollTrans->position().z : MapElement::refz(); }

void MapElementWalker::Read(Fields& fields) { fields("hasWarning", hasWarning); }

void MapElementWalker::Serialize(const Json& jsonData) {
    MapElement::Serialize(jsonData);
    ReadHeading(jsonData);
    setEnabled(false);  // He takes no steps until he is entered.
    if (!hasWarning) return;
    mWarning = Templates::Instantiate("Entities/Information/warning", &node());
    Motions::Bob(*mWarning, kWarningBobMetres, kWarningBobSeconds);
}

Json MapElementWalker::ToJson() const { return HeadedToJson(); }

void MapElementWalker::Enter() {
    MapElement::Enter();
    node().setLayer(GameWorldUtils::Layer_Walker);
    mMainAnimator = node().Get<Animator>();
    mMainAnimator->setEnabled(true);
    mMainAnimator->setRootMotion(false);
    mMainCollider = node().Get<Collider>();
    mMainCollider->setTrigger(true);
    mRagdollTrans = node().Descendant("Bip001 Pelvis");
    // Half the bounds plus the margin: a collider 0.6 wide and 1.8 high gives half extents of 0.35
    // and 1.9.
    mBoxCastSize = mMainCollider->bounds().size() / 2.0f + kProbeMargin;
    BuildStates();
    setEnabled(true);
}

void MapElementWalker::BuildStates() {
    using Self = MapElementWalker;
    mGameFSM.Add("idle", BindTo(this, &Self::OnEnterIdleState), BindTo(this, &Self::OnUpdateIdleState));
    mGameFSM.Add("walk", BindTo(this, &Self::OnEnterWalkState), BindTo(this, &Self::OnUpdateWalkState),
                 BindTo(this, &Self::OnExitWalkState));
    mGameFSM.Add("turn", BindTo(this, &Self::OnEnterTurnState));
    mGameFSM.setNextState("idle");
}

void MapElementWalker::OnFrame() {
    if (isRunning()) mGameFSM.Update(Clock::delta());
}

bool MapElementWalker::isWalking() const { return mMainAnimator->GetBool(kWalking); }
void MapElementWalker::setIsWalking(bool walking) { mMainAnimator->SetBool(kWalking, walking); }

bool MapElementWalker::HasObstacleInView() const {
    const Physics::Box probe{mMainCollider->bounds().center(), mBoxCastSize, node().rotation()};
    return Physics::CastBox(probe, node().forward(), cBoxCastDistance).has_value();
}

void MapElementWalker::OnEnterIdleState(LiteFSMState&) {
    setIsWalking(false);
    mNextCheckTickTime = Random::Float(kShortestPauseSeconds, kLongestPauseSeconds);
}

void MapElementWalker::OnUpdateIdleState(LiteFSMState& state) {
    if (state.TickTime > mNextCheckTickTime) mGameFSM.setNextState(HasObstacleInView() ? "turn" : "walk");
}

void MapElementWalker::OnEnterWalkState(LiteFSMState&) {
    setIsWalking(true);
    mMainAnimator->setRootMotion(true);
}

void MapElementWalker::OnUpdateWalkState(LiteFSMState&) {
    // He pauses first when blocked; a turn follows only if the way is still blocked once the pause
    // is over.
    if (HasObstacleInView()) mGameFSM.setNextState("idle");
}

void MapElementWalker::OnExitWalkState(LiteFSMState&) { mMainAnimator->setRootMotion(false); }

// Root motion is off here, so he steps on the spot while the tween turns him by a quarter. If the
// new way is blocked too, he goes back to idle, which may turn him again.
void MapElementWalker::OnEnterTurnState(LiteFSMState&) {
    setIsWalking(true);
    Tween::Rotate(node(), kTurnDegrees, kTurnSeconds).Relative().With(Ease::inOutSine).Then([this] {
        mGameFSM.setNextState(HasObstacleInView() ? "idle" : "walk");
    });
}

void MapElementWalker::OnTrigger(Collider& other) {
    RigidBody* striker = other.body();
    if (!isRunning() || !striker) return;
    const Vec3 velocity = striker->velocity();
    const Vec3 towardsHim = Normalized(node().position() - striker->node().position());
    // The cosine between the line to him and the striker's velocity, without its sign, times 0.5.
    // A head-on hit gives 0.5 and one at 60 degrees 0.25; one at 75 degrees gives about 0.13 and
    // is ignored.
    const float share = std::abs(glm::dot(towardsHim, Normalized(velocity))) * kSquareHitShare;
    if (share < kGlancingShare) return;

    striker->setVelocity(velocity * (1 - share));
    // He receives the momentum that the striker loses. With a share of 0.25, a striker of mass 180
    // and speed 20 keeps 15, and the throw is 20 * 0.25 * 180 / 60 = 15.
    Death(velocity * (share * striker->mass() / kWalkerKilograms));
    onBeStriked()(*this, other);
}

void MapElementWalker::Death(const Vec3& throwVelocity) {
    setEnabled(false);
    setIsRunning(false);
    // He may be hit in the middle of a turn, whose tween would otherwise go on rotating him and
    // then set another state.
    Tween::KillAll(node());
    mMainCollider->setEnabled(false);
    mMainAnimator->setEnabled(false);
    if (mWarning) mWarning->Destroy();
    if (Node* shadow = node().FindChild("shadow")) shadow->Destroy();

    Node& ragdoll = node().DirectChild("Bip001");
    ragdoll.setActive(true);
    for (RigidBody* limb : ragdoll.AllBelow<RigidBody>()) {
        // The height is the limb's world y: at 1 it gets half of throwVelocity, at 2 all of it.
        limb->setVelocity(throwVelocity * (limb->node().position().y * kThrowPerMetreOfHeight));
    }
}

}  // namespace rumble
