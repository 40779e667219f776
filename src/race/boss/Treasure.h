#pragma once

#include "engine/scene/Node.h"

namespace rumble {

class Player;

/// The chest of bullet time. It hovers ahead of the rider behind a swinging sight, and where the
/// sight stands at the tap decides the shot.
class Treasure final : public Component {
public:
    using Outcome = std::function<void(bool hitTheTarget)>;

    /// Raised when the chest has dropped in.
    Event<> onEnterCompleted;

    static Treasure& Create(Player& player);

    /// Null once it has burst.
    Node* box() const { return mBox.get(); }
    Node& gunSight() const { return *mGunsight; }
    bool hasHitTheTarget() const;

    /// Freezes the sight and flies the warhead in. `callback` comes when it bursts, even if the rider is gone.
    void BeAttacked(Node& warhead, Outcome callback);
    void Leave();

private:
    void OnCreate() override;
    void SwingSight();
    void DropIn();

    void OnFrame() override;
    void FlyWarhead();
    void Burst();
    void Miss();
    void SpendWarhead();

    Ref<Node> mFollowTarget;
    Ref<Player> mPlayer;
    Ref<Node> mBox;
    Ref<Node> mGunsight;
    Ref<Node> mWarheadRoot;
    Ref<Node> mWarheadRotate;
    Ref<Node> mWarheadObject;
    Outcome mOnAttackCompleted;
};

}  // namespace rumble
