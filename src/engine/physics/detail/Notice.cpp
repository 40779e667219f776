/*
 * Tells the listeners on both sides of a touch about each other. A Side records its collider,
 * body, node and velocity when it is built, and Deliver later passes them on, as a trigger or as a
 * contact. Listeners may change the world, so the references are tested again along the way.
 */
#include "engine/physics/detail/Notice.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Node.h"

namespace rumble::Physics {
namespace {

bool InPlay(const Notice::Side& side) { return side.collider && side.collider->live(); }

template <class Tell>
void TellListeners(const Notice::Side& side, const Notice::Side& other, Tell tell) {
    if (!side.node) return;
    for (const Ref<Component>& component : side.node->components().refs()) {
        auto* listener = dynamic_cast<ContactListener*>(component.get());
        // Tested anew for each listener, since the one before may have removed the other side.
        if (listener && component->live() && other.collider && other.node) Guard(*component, [&] { tell(*listener); });
    }
}

void TellTrigger(const Notice::Side& side, const Notice::Side& other) {
    TellListeners(side, other, [&](ContactListener& listener) { listener.OnTrigger(*other.collider); });
}

void TellContact(const Notice::Side& side, const Notice::Side& other, const Vec3& point, const Vec3& normal) {
    TellListeners(side, other, [&](ContactListener& listener) {
        // Relative to the one who is told: a body moving at 3 towards a still wall sees the wall
        // come at -3.
        listener.OnContact(
            {*other.node, *other.collider, other.body.get(), point, normal, other.velocity - side.velocity});
    });
}

}  // namespace

Notice::Side::Side(Collider& collider)
    : collider(collider),
      body(collider.body()),
      node(body && !collider.trigger() ? body->node() : collider.node()),
      velocity(body ? body->velocity() : kZero) {}

void Notice::Deliver() const {
    if (!InPlay(first) || !InPlay(second)) return;
    if (first.collider->trigger()) {
        TellTrigger(first, second);
        TellTrigger(second, first);
    } else {
        TellContact(first, second, point, normal);
        TellContact(second, first, point, -normal);
    }
}

}  // namespace rumble::Physics
