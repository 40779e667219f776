/*
 * Makes a thrown grenade burst on a motorcycle, or slide on once it has met something else. It
 * also bursts, hurting nobody, when its boss is gone.
 */
#include "race/boss/Grenade.h"

#include "data/GameManager.h"
#include "engine/core/files/Resources.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/rider/Motorcycle.h"

namespace rumble {

void BossCar::Grenade::OnCreate() {
    node().setLayer(GameWorldUtils::Layer_Grenade);
    node().Add<SphereCollider>().setMaterial(*Resources::Load<PhysicsMaterial>("Physic Material/slippy"));
}

void BossCar::Grenade::OnFrame() {
    if (!mParentBoss) Explode(node().position(), nullptr);
}

void BossCar::Grenade::OnContact(const Contact& contact) {
    if (auto* victim = contact.node.Find<Motorcycle>()) {
        // Parented to the victim, the explosion rides along with the motorcycle.
        Explode(contact.point, &victim->node());
        victim->BeAttacked(mATK);
    } else if (!std::exchange(mHitGround, true)) {
        auto& body = node().Get<RigidBody>();
        // Drops the forward speed taken from the boss but keeps any speed backwards: z of 12
        // becomes 0, z of -7 stays.
        body.setVelocity({body.velocity().x, 0, std::min(body.velocity().z, 0.0f)});
    }
}

void BossCar::Grenade::Explode(const Vec3& point, Node* effectParent) {
    constexpr float kExplosionSeconds = 5;
    GameManager::PlayITOEffect("baozha02", effectParent, kExplosionSeconds).setPosition(point);
    setEnabled(false);  // The node lasts until the frame's end, but must hurt nobody else.
    node().Destroy();
}

}  // namespace rumble
