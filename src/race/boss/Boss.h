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

private:
    Ref<Node> mAttackTarget;
    const BossTemplate* mTemplate = nullptr;
    const BossAttributeTemplate* mAttribute = nullptr;
    int mHP = 0;
    Vec3 mVelocity{0};
};

}  // namespace rumble
