/*
 * Builds a computer rider from a table row, paces it against the player and takes it away after
 * the race or a wreck. Create runs Init, at which time there is no row yet, and then InitAI, which
 * stores the row that Play and the frame updates read. A late frame steps the steering states and
 * then, if there is a host, lets KeepPace set the brake and the top rpm from the lead.
 */
#include "race/rider/MotorcycleAI.h"

#include "data/GameManager.h"
#include "data/tables/levels/AITemplate.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Clock.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/MotorcycleHost.h"
#include "race/rider/Player.h"

namespace rumble {
namespace {

constexpr int kComputerGroup = 1;
constexpr int kPercent = 100;
/// This far behind the player, a rider is behind the camera too.
constexpr float kOutOfSightMetres = 5;
constexpr float kRideAwaySeconds = 5;
constexpr float kWreckSeconds = 8;

}  // namespace

MotorcycleAI& MotorcycleAI::Create(GameWorldMap& map, const AITemplate& row) {
    auto& rival = Motorcycle::Create<MotorcycleAI>(*Random::Pick(row.motorList), row.motorLevel, map);
    rival.TakeAwayIfThrown([&] { rival.InitAI(row); });
    return rival;
}

void MotorcycleAI::Init(GameWorldMap& map) {
    Motorcycle::Init(map);
    groupID = kComputerGroup;
    targetX = x();
    mMaxPursuitPos = map.length() * GameManager::config().Pursuit_Range;
    InitSteering();
    InitRankSign();
}

void MotorcycleAI::InitAI(const AITemplate& row) {
    mAITemplate = &row;
    player()->SetWeapon(*Random::Pick(row.weaponList), row.weaponLevel);
    if (templateRow().canDress) player()->setHat(Random::Pick(row.hatList).get());
    player()->setSuit(Random::Pick(row.suitList).get());
    // This draw decides whether the rider can ever fight. With a hurtToBeatBack of 0 such a rider
    // attacks from the start; with 3 it stays peaceful until BeAttacked has counted three hits.
    mCanBeatback = Random::Int(0, kPercent) < row.attackPossibility;
    mCanAttack = mCanBeatback && row.hurtToBeatBack < 1;
}

void MotorcycleAI::Play() {
    Motorcycle::Play();
    mAIControllerFSM.setNextState(kHoldingLine);
    // Adding the lead at the start keeps the rider's place: with 30 in the row and a start 10
    // metres ahead, it brakes only beyond 40.
    mWaitingDistance = mAITemplate->waitingDistance + lead();
}

void MotorcycleAI::Stop() {
    Motorcycle::Stop();
    mRankMeshRender->setEnabled(false);
    node().DestroyAfter(lead() < -kOutOfSightMetres ? 0 : kRideAwaySeconds);
}

void MotorcycleAI::BeAttacked(Motorcycle& aggressor, const Vec3& hitPoint, int combo) {
    Motorcycle::BeAttacked(aggressor, hitPoint, combo);
    // Hits that fever or a shield absorbs count too.
    if (mCanBeatback && ++mBeAttackTimes >= mAITemplate->hurtToBeatBack) mCanAttack = true;
}

void MotorcycleAI::OnWrecked() {
    mRankMeshRender->setEnabled(false);
    node().DestroyAfter(kWreckSeconds);
}

void MotorcycleAI::OnLateFrame() {
    Motorcycle::OnLateFrame();
    mAIControllerFSM.Update(Clock::delta());
    if (host) KeepPace();
}

void MotorcycleAI::KeepPace() {
    drive = lead() <= mWaitingDistance;
    if (drive) mcf_max_rpm = host->attribute().mcf_max_rpm * SpeedScale();
}

// Near the player the rider is on a rubber band: slower when ahead, faster when behind.
float MotorcycleAI::SpeedScale() const {
    const AITemplate& row = *mAITemplate;
    const Vec3 hostPosition = host->node().position();
    const float gap = std::abs(lead());
    const bool pursuing = hostPosition.z < mMaxPursuitPos && gap < row.pursuitDistance &&
                          std::abs(x() - hostPosition.x) < row.pursuitWidth;
    if (!pursuing) return row.speedScale;
    // Ahead by 10, with a pursuitDistance of 20 and an idlingScale of 0.8, the scale is 0.9. The
    // gap is below pursuitDistance here, so the divisor is never 0.
    return Lerp(1, lead() > 0 ? row.idlingScale : row.sprintScale, gap / row.pursuitDistance);
}

float MotorcycleAI::lead() const { return host ? z() - host->node().position().z : 0; }

}  // namespace rumble
