#include "race/map/Wreckage.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace rumble::Wreckage {
namespace {

const Color kBurnt{0.1f, 0.1f, 0.1f, 1};
constexpr float kPartKilograms = 16;
constexpr float kPartDrag = 0.3f;

RigidBody& AddRigidbody(MeshRenderer& mesh, Node* newParent) {
    Node& part = mesh.node();
    mesh.ownMaterial().color = kBurnt;
    Tween::KillAll(part);
    part.setParent(newParent);
    part.Get<Collider>().setEnabled(true);
    RigidBody& body = part.Add<RigidBody>();
    body.setMass(kPartKilograms);
    body.setDrag(kPartDrag);
    return body;
}

}  // namespace

std::vector<RigidBody*> BreakApart(Node& whole, Node* newParent) {
    std::vector<RigidBody*> parts;
    for (MeshRenderer* mesh : whole.AllBelow<MeshRenderer>()) {
        if (mesh->node().Find<Collider>()) {
            parts.push_back(&AddRigidbody(*mesh, newParent));
        } else {
            mesh->setEnabled(false);
        }
    }
    return parts;
}

}  // namespace rumble::Wreckage
