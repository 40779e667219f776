#pragma once

#include "engine/physics/ContactListener.h"
#include "race/boss/BossCar.h"

namespace rumble {

/// Hurts the first motorcycle that it touches. Once down, it stops keeping pace and slides at the riders.
class BossCar::Grenade final : public Component, public ContactListener {
public:
    Grenade(Boss& parentBoss, int atk) : mParentBoss(parentBoss), mATK(atk) {}

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnContact(const Contact& contact) override;
    void Explode(const Vec3& point, Node* effectParent);

    Ref<Boss> mParentBoss;
    int mATK;
    bool mHitGround = false;
};

}  // namespace rumble
