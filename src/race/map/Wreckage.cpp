#include "race/map/Wreckage.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/BlobShadow.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace rumble::Wreckage {
namespace {

const Color kBurnt{0.1f, 0.1f, 0.1f, 1};
/// A coat of ash, without which the light would not show a burnt part's shape.
const Color kAsh{0.52f, 0.48f, 0.56f, 0.5f};
constexpr float kPartKilograms = 16;
constexpr float kPartDrag = 0.3f;
constexpr float kBlastMetresPerSecond = 4.5f;
/// The blast strikes off centre, which sets a part tumbling.
const Vec3 kBlastLever{0, 0, -0.2f};

RigidBody& AddRigidbody(MeshRenderer& mesh, Node* newParent) {
    Node& part = mesh.node();
    mesh.ownMaterial().color = kBurnt;
    mesh.ownMaterial().tint = kAsh;
    Tween::KillAll(part);
    part.setParent(newParent);
    part.Get<Collider>().setEnabled(true);
    auto& body = part.Add<RigidBody>();
    body.setMass(kPartKilograms);
    body.setDrag(kPartDrag);
    return body;
}

/// The parts do not push each other, so without a blast they would fly on in one lump.
void Blast(RigidBody& part, const Vec3& origin) {
    const Vec3 outwards = Normalized(part.node().position() - origin);
    part.AddVelocityAt((outwards + kUp) * kBlastMetresPerSecond, part.node().position() + kBlastLever);
}

}  // namespace

void BreakApart(Node& whole, Node* newParent, const Vec3& velocity) {
    for (BlobShadow* shadow : whole.AllBelow<BlobShadow>()) shadow->setEnabled(false);
    for (MeshRenderer* mesh : whole.AllBelow<MeshRenderer>()) {
        if (!mesh->node().Find<Collider>()) {
            mesh->setEnabled(false);
            continue;
        }
        RigidBody& part = AddRigidbody(*mesh, newParent);
        part.setVelocity(velocity);
        Blast(part, whole.position());
    }
}

}  // namespace rumble::Wreckage
