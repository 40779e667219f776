/*
 * Runs a gem from placement to pickup. Serialize makes its collider a trigger, Enter sets it
 * spinning and bobbing, and a touch by a body whose node has a MotorcycleHost takes it. BeTaken
 * clears the running flag first, so further overlaps are ignored while the gem plays its hop.
 */
#include "race/map/elements/MapElementGem.h"

#include "data/GameManager.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/sound/SampleSound2D.h"
#include "race/map/Motions.h"
#include "race/rider/MotorcycleHost.h"

namespace rumble {
namespace {

constexpr float kSecondsPerTurn = 1;
constexpr float kBobMetres = 0.3f;
constexpr float kBobSeconds = 0.5f;
constexpr float kHopMetres = 1;
constexpr float kHopSeconds = 0.3f;
constexpr float kSparkleSeconds = 2;

PerRun<Event<>> sOnHostGetted;

}  // namespace

Event<>& MapElementGem::onHostGetted() { return *sOnHostGetted; }

void MapElementGem::Serialize(const Json& jsonData) {
    ReadRaisedPosition(jsonData);
    node().setLayer(GameWorldUtils::Layer_Gem);
    node().Get<Collider>().setTrigger(true);
}

Json MapElementGem::ToJson() const { return RaisedToJson(); }

void MapElementGem::Enter() {
    MapElement::Enter();
    Motions::Spin(node(), kSecondsPerTurn);
    Motions::Bob(node(), kBobMetres, kBobSeconds);
}

void MapElementGem::OnTrigger(Collider& other) {
    if (isRunning() && other.body() && other.body()->node().Find<MotorcycleHost>()) BeTaken();
}

void MapElementGem::BeTaken() {
    setIsRunning(false);
    Node& sparkle = GameManager::PlayEffect("Explode", &node());
    // Under the gem's parent, the sparkle stays where it burst instead of following the hop.
    sparkle.setParent(node().parent());
    sparkle.DestroyAfter(kSparkleSeconds);
    onHostGetted()();
    node().Get<Collider>().setEnabled(false);
    // The motions begun in Enter must end before Rise starts, or they would go on moving the node
    // during the hop.
    Tween::KillAll(node());
    Motions::Rise(node(), kHopMetres, kHopSeconds).With(Ease::outBack);
    SampleSound2D::PlayEffect("1010");
}

}  // namespace rumble
