#pragma once

#include "engine/scene/Node.h"

namespace rumble {

class Motorcycle;
struct BossAttributeTemplate;
struct BossTemplate;

/// Keeps ahead of the player, swerves from side to side, drops the rockets that beat it, and
/// attacks in volleys that grow worse with each phase.
class Boss : public Component {
public:
    Event<> onDeath;
    /// What it follows and attacks: the player's motorcycle.
    Ref<Node> target;

    static Boss& Create(const BossTemplate& row);

    /// Where rockets strike.
    Node& attackTarget() const { return *mAttackTarget; }
    const BossTemplate& templateRow() const { return *mTemplate; }
    /// The current phase.
    const BossAttributeTemplate& attribute() const { return *mAttribute; }
    int HP() const { return mHP; }
    Vec3 velocity() const { return mVelocity; }

    /// Starts the swerving and the attacks.
    void Play();
    /// Flies the warhead in. It costs a hit point unless the aggressor is gone by then.
    void BeAttacked(Node& warhead, Motorcycle& aggressor);

    void OnFrame() override;

protected:
    virtual void Init();
    /// Like the shots, this only comes while there is a target.
    virtual void OnVolleyStart() {}
    /// One shot, `progress` of the way through its volley.
    virtual void Fire(float progress) = 0;
    virtual void OnVolleyEnd() {}

    Node& body() const { return *mBodyRoot; }
    Node& cannon() const { return *mCannon; }
    /// Plays an effect in front of the cannon, `distance` along its barrel.
    Node& PlayAtMuzzle(std::string_view effect, float seconds, float distance) const;

private:
    void RefreshAttribute();
    void OnAttributeChanged(const BossAttributeTemplate& newAttribute, const BossAttributeTemplate* oldAttribute);
    void Die();

    void Follow();
    void OnRandomFollow();
    void DropRocket();

    void AwaitVolley();
    void ShowWarning();
    void PreAttack();
    void ExcuteAttack();

    void FlyWarhead();
    void DetonateWarhead(Node* effectParent);

    const BossTemplate* mTemplate = nullptr;
    const BossAttributeTemplate* mAttribute = nullptr;
    int mHP = 0;
    Ref<Node> mAttackTarget;
    Ref<Node> mBodyRoot;
    Ref<Node> mCannon;
    Ref<Node> mWarning;
    Ref<Node> mTriggerEffect;

    Vec3 mVelocity{0};
    float mFollowTargetX = 0;
    /// How firmly it steers for its side; this builds up again after each change of side.
    float mFollowLerp = 0;
    float mNextWeaponGenerateZ = 0;

    int mAttackTimes = 0;
    int mMaxAttackTimes = 0;

    Ref<Node> mWarheadRoot;
    Ref<Node> mWarheadRotate;
    Ref<Node> mWarheadObject;
    Ref<Node> mWarheadTrail;
    Ref<Motorcycle> mAggressor;
};

}  // namespace rumble
