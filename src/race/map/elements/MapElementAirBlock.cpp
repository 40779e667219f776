/*
 * Loads and saves a box whose size lives in its level entry: sx, sy and sz become the node's local
 * scale and are written back from it.
 */
#include "race/map/elements/MapElementAirBlock.h"

#include "engine/core/JsonDocument.h"
#include "engine/physics/Collider.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/map/LevelData.h"

namespace rumble {

void MapElementAirBlock::Serialize(const Json& jsonData) {
    MapElement::Serialize(jsonData);
    node().setLocalScale(
        {LevelData::Real(jsonData, "sx"), LevelData::Real(jsonData, "sy"), LevelData::Real(jsonData, "sz")});
    node().setLayer(GameWorldUtils::Layer_Obstacle);
    // As a trigger the collider reports overlaps but pushes nothing back.
    node().Get<Collider>().setTrigger(true);
}

Json MapElementAirBlock::ToJson() const {
    const Vec3 scale = node().localScale();
    Json entry = MapElement::ToJson();
    entry.update({{"sx", scale.x}, {"sy", scale.y}, {"sz", scale.z}});
    return entry;
}

}  // namespace rumble
