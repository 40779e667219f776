/*
 * Seats a rocket under a carrier, starts its sound and trail, and ends it with a timed explosion
 * effect.
 */
#include "race/boss/Warhead.h"

#include "data/GameManager.h"
#include "framework/sound/SampleSound2D.h"

namespace rumble {

void Warhead::Mount(Node& warhead, Node& carrier, Node& holder) {
    // The carrier takes the warhead's pose first, so it is already in place when its holder
    // receives the warhead.
    carrier.setPosition(warhead.position());
    carrier.setRotation(warhead.rotation());
    warhead.setParent(&holder);
}

Node& Warhead::Ignite(Node& warhead) {
    SampleSound2D::PlayEffect("1001");
    return GameManager::PlayITOEffect("trail", &warhead);
}

void Warhead::Explode(const Vec3& point, Node* effectParent) {
    constexpr float kExplosionSeconds = 5;
    SampleSound2D::PlayEffect("1003");
    GameManager::PlayITOEffect("baozha", effectParent, kExplosionSeconds).setPosition(point);
}

}  // namespace rumble
