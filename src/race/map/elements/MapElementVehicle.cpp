#include "race/map/elements/MapElementVehicle.h"

#include "data/GameManager.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/map/Wreckage.h"

namespace rumble {
namespace {

constexpr float cBoxCastDistance = 8;
const Vec3 kProbeMargin{0.05f, 0.05f, -0.05f};
constexpr LayerMask kProbedLayers = Layers::kAll & ~Layers::MaskOf(GameWorldUtils::Layer_Boundary);
/// How fast the velocity closes in on its goal, per second.
constexpr float kAccelerationRate = 1;
constexpr float kBrakingRate = 2;
constexpr float kExplosionSeconds = 3;

PerRun<Event<MapElementVehicle&, const Contact&>> sOnBeStriked;

}  // namespace

Event<MapElementVehicle&, const Contact&>& MapElementVehicle::onBeStriked() { return *sOnBeStriked; }

void MapElementVehicle::Read(Fields& fields) { fields("MaxVelocity", MaxVelocity); }

void MapElementVehicle::Serialize(const Json& jsonData) {
    MapElement::Serialize(jsonData);
    ReadHeading(jsonData);
    mInitEulerAngles = node().localEuler();
    setEnabled(false);  // It takes no steps until it is entered.
}

Json MapElementVehicle::ToJson() const { return HeadedToJson(); }

void MapElementVehicle::Enter() {
    MapElement::Enter();
    mRigidbody = node().Get<RigidBody>();
    mRigidbody->setCenterOfMass(kZero);
    mRigidbody->setFrozenRotation(RigidBody::Frozen::all);
    mRigidbody->setKinematic(false);
    for (const MeshRenderer* part : node().AllBelow<MeshRenderer>()) {
        if (auto* collider = part->node().Find<Collider>()) collider->setEnabled(false);
    }
    const Bounds bounds = node().Get<Collider>().bounds();
    mBoxCastCenter = node().PointToLocal(bounds.center());
    mBoxCastSize = bounds.size() / 2.0f + kProbeMargin;
    setEnabled(true);
}

void MapElementVehicle::OnFrame() {
    if (!isRunning()) return;
    mCurrentVelocity = IsWayBlocked()
                           ? Lerp(mCurrentVelocity, kZero, Clock::delta() * kBrakingRate)
                           : Lerp(mCurrentVelocity, node().forward() * MaxVelocity, Clock::delta() * kAccelerationRate);
    mRigidbody->setVelocity(mCurrentVelocity);
}

bool MapElementVehicle::IsWayBlocked() const {
    const Physics::Box probe{node().PointToWorld(mBoxCastCenter), mBoxCastSize};
    return Physics::CastBox(probe, node().forward(), cBoxCastDistance, {kProbedLayers}).has_value();
}

void MapElementVehicle::OnPhysicsStep() {
    if (isRunning()) node().setEuler(mInitEulerAngles);
}

void MapElementVehicle::OnContact(const Contact& contact) {
    if (!isRunning() || contact.node.layer() != GameWorldUtils::Layer_Motor) return;
    // The node lasts until the frame's end, and must not be wrecked again or stand in its own parts' way.
    setIsRunning(false);
    node().Get<Collider>().setEnabled(false);

    if (Node* lights = node().FindDescendant("frontlights")) lights->setActive(false);
    // The parts carry on with the blow, so that the rider who struck them, and the camera behind him, never run into
    // them again.
    Wreckage::BreakApart(node(), node().parent(), mCurrentVelocity + contact.relativeVelocity);
    GameManager::PlayITOEffect("baozha", &node(), kExplosionSeconds).setParent(node().parent());
    node().Destroy();
    onBeStriked()(*this, contact);
}

}  // namespace rumble
