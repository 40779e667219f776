#include "race/map/elements/MapElementObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace rumble {

void MapElementObstacle::Serialize(const Json& jsonData) {
    // Its pieces may be kicked far down the road, and must not vanish in view.
    constexpr float kLingerMetres = 150;
    MapElement::Serialize(jsonData);
    mRefz = node().localPosition().z + kLingerMetres;
}

void MapElementObstacle::Enter() {
    MapElement::Enter();
    for (RigidBody* body : node().AllBelow<RigidBody>()) body->setKinematic(false);
    for (Collider* collider : node().AllBelow<Collider>()) collider->setTrigger(false);
}

}  // namespace rumble
