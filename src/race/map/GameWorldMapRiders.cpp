/*
 * Fills the start grid with computer riders, keeps the list of riders with their ranks, and passes
 * start and stop on to them. A rider that is not a MotorcycleAI becomes the host, whose z drives
 * the map's work on each frame. SortPlayerRank reorders the shared list itself, so its order
 * changes during a race.
 */
#include "data/tables/levels/AITemplate.h"
#include "engine/core/Log.h"
#include "engine/core/math/Random.h"
#include "engine/physics/Physics.h"
#include "race/map/GameWorldMap.h"
#include "race/rider/MotorcycleAI.h"
#include "race/rider/MotorcycleHost.h"

namespace rumble {
namespace {

/// A cell of the start grid is probed from just above the road.
constexpr float kCellCenterY = 0.5f;
// Around a centre of 0.5 the box spans y 0.05 to 0.95, which keeps it clear of the road surface.
constexpr float kCellHalfHeight = 0.45f;

std::vector<int> ShuffledCells(int count) {
    std::vector<int> cells;
    // The list holds as many entries as the new cell's number, so inserting at a random place
    // among them shuffles it while it is built.
    for (int cell = 0; cell < count; ++cell) cells.insert(cells.begin() + Random::Int(0, cell + 1), cell);
    return cells;
}

}  // namespace

void GameWorldMap::InitPlayers(const Rows<AITemplate>& aiList) {
    float z = aiGenerateOffsetZ;
    for (const Row<AITemplate>& row : aiList) {
        // The race is ridden without a rider whose rows are damaged.
        try {
            PlaceInRow(*row, z);
        } catch (const Error& failure) {
            Log::Error("the rider {} stays away: {}", row->key, failure.what());
        }
        // This stands outside the try, so a rider who fails still uses up a row and the others
        // keep their places.
        z += aiGenerateGridHeight;
    }
}

void GameWorldMap::PlaceInRow(const AITemplate& row, float z) {
    const float cellWidth = aiGenerateWidth / static_cast<float>(aiGenerateWidthSegments);
    const Vec3 halfCell{cellWidth / 2, kCellHalfHeight, aiGenerateGridHeight / 2};
    for (const int cell : ShuffledCells(aiGenerateWidthSegments)) {
        // Cells are centred on x 0. A width of 8 in 7 cells makes each about 1.14 wide, with
        // centres from -3.43 to 3.43.
        const float x = (cellWidth - aiGenerateWidth) / 2 + cellWidth * static_cast<float>(cell);
        if (!Physics::OverlapBox({{x, kCellCenterY, z}, halfCell}).empty()) continue;
        MotorcycleAI::Create(*this, row).node().setPosition({x, 0, z});
        return;
    }
}

void GameWorldMap::AddPlayer(Motorcycle& player) {
    mPlayers.emplace_back(player);
    if (dynamic_cast<MotorcycleAI*>(&player)) {
        player.onBeAttacked.Add(this, &GameWorldMap::OnAIBeAttacked);
    } else {
        mHost = player;
    }
    // Every addition updates all computer riders, so those who joined before the host receive it
    // once it arrives. Until then theirs is null.
    for (const Ref<Motorcycle>& rider : mPlayers) {
        if (auto* rival = dynamic_cast<MotorcycleAI*>(rider.get())) {
            rival->host = dynamic_cast<MotorcycleHost*>(mHost.get());
        }
    }
}

void GameWorldMap::RemovePlayer(Motorcycle& player) {
    if (mHost.get() == &player) mHost = nullptr;
    // Empty references are dropped as well, since ranking, Play and Stop use each entry without a
    // check.
    std::erase_if(mPlayers, [&](const Ref<Motorcycle>& rider) { return !rider || rider.get() == &player; });
}

void GameWorldMap::OnAIBeAttacked(Motorcycle& sender, Motorcycle* aggressor, int combo) {
    onAIBeAttacked(sender, aggressor, combo);
}

void GameWorldMap::SortPlayerRank() {
    std::ranges::sort(mPlayers, std::greater(),
                      [](const Ref<Motorcycle>& rider) { return rider->node().position().z; });
    int rank = 0;
    for (const Ref<Motorcycle>& rider : mPlayers) rider->rank = rank++;
}

void GameWorldMap::Play() {
    mIsPlaying = true;
    // The loop runs over a copy, so a rider whose Play changes the list cannot invalidate it.
    for (const Ref<Motorcycle>& rider : std::vector(mPlayers)) rider->Play();
}

void GameWorldMap::Stop() {
    mIsPlaying = false;
    for (const Ref<Motorcycle>& rider : std::vector(mPlayers)) rider->Stop();
}

}  // namespace rumble
