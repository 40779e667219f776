#pragma once

#include "engine/physics/ContactListener.h"
#include "framework/util/LiteFSM.h"
#include "race/map/elements/MapElement.h"

namespace rumble {

class Animator;

/// A pedestrian who ambles about and is thrown as a ragdoll by whatever hits him squarely.
class MapElementWalker final : public MapElement, public ContactListener {
public:
    static Event<MapElementWalker&, Collider&>& onBeStriked();

    bool hasWarning = true;

    MapElementType type() const override { return MapElementType::Walker; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Walker/"; }
    float refz() const override;
    void Read(Fields& fields) override;
    void Enter() override;
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;

    bool isWalking() const;
    void setIsWalking(bool walking);
    bool HasObstacleInView() const;
    /// Goes limp. The higher a limb, the faster it flies.
    void Death(const Vec3& throwVelocity);

private:
    void OnFrame() override;
    void OnTrigger(Collider& other) override;

    void BuildStates();
    void OnEnterIdleState(LiteFSMState& state);
    void OnUpdateIdleState(LiteFSMState& state);
    void OnEnterWalkState(LiteFSMState& state);
    void OnUpdateWalkState(LiteFSMState& state);
    void OnExitWalkState(LiteFSMState& state);
    void OnEnterTurnState(LiteFSMState& state);

    LiteFSM mGameFSM;
    Ref<Collider> mMainCollider;
    Ref<Animator> mMainAnimator;
    Ref<Node> mRagdollTrans;
    Ref<Node> mWarning;
    Vec3 mBoxCastSize{0};
    /// How long the current pause lasts.
    float mNextCheckTickTime = 0;
};

}  // namespace rumble
