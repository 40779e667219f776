#include "race/map/Wreckage.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/BlobShadow.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/tween/Tween.h"

namespace rumble::Wreckage {
namespace {

/// How much of its own colour a burnt part keeps, lit as before.
const Color kCharred{0.5f, 0.46f, 0.43f, 1};
constexpr float kPartKilograms = 16;
constexpr float kPartDrag = 0.3f;
constexpr float kBlastMetresPerSecond = 4.5f;
/// Out from the middle of the road: enough to clear the rail from the middle lane before the part lands.
constexpr float kOffRoadMetresPerSecond = 7;
constexpr float kUpMetresPerSecond = 4.5f;
/// The blast strikes off centre, which sets a part tumbling.
const Vec3 kBlastLever{0, 0, -0.2f};

RigidBody& AddRigidbody(MeshRenderer& mesh, Node* newParent) {
    Node& part = mesh.node();
    // Soot darkens the paint but leaves its colours and the light on it, which show what the part was.
    mesh.ownMaterial().color = kCharred;
    Tween::KillAll(part);
    part.setParent(newParent);
    part.Get<Collider>().setEnabled(true);
    auto& body = part.Add<RigidBody>();
    body.setMass(kPartKilograms);
    body.setDrag(kPartDrag);
    return body;
}

/// The parts do not push each other, so without a blast they would fly on in one lump. A part thrown back would meet
/// the camera that follows, and one thrown along the road would lie in the way, so every part leaves sideways.
void Blast(RigidBody& part, const Vec3& origin) {
    const Vec3 at = part.node().position();
    Vec3 outwards = Normalized(at - origin);
    outwards.z = std::max(outwards.z, 0.0f);
    const float middle = at.x != 0 ? at.x : origin.x;
    const float side = middle < 0 ? -1.0f : 1.0f;
    const Vec3 change = outwards * kBlastMetresPerSecond + Vec3(side * kOffRoadMetresPerSecond, kUpMetresPerSecond, 0);
    part.AddVelocityAt(change, at + kBlastLever);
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
