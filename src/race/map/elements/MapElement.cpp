/*
 * Reads and writes an element's placement: the plain form puts it at height 0, and the raised and
 * headed forms build on that.
 */
#include "race/map/elements/MapElement.h"

#include "engine/core/JsonDocument.h"
#include "race/map/LevelData.h"

namespace rumble {

void MapElement::Serialize(const Json& jsonData) {
    node().setLocalPosition({LevelData::Real(jsonData, "px"), 0, LevelData::Real(jsonData, "pz")});
}

Json MapElement::ToJson() const {
    Json entry = RaisedToJson();
    entry.erase("py");
    return entry;
}

void MapElement::ReadRaisedPosition(const Json& jsonData) {
    // The qualified call bypasses overrides, so an override of Serialize can use this helper
    // without calling itself. It leaves y at 0, so adding py gives the exact height.
    MapElement::Serialize(jsonData);
    node().setLocalPosition(node().localPosition() + kUp * LevelData::Real(jsonData, "py"));
}

Json MapElement::RaisedToJson() const {
    const Vec3 position = node().localPosition();
    const std::string path = std::string(resPathPrefix()) + node().name();
    return {{"path", path}, {"px", position.x}, {"py", position.y}, {"pz", position.z}};
}

void MapElement::ReadHeading(const Json& jsonData) { node().setLocalEuler({0, LevelData::Integer(jsonData, "ry"), 0}); }

Json MapElement::HeadedToJson() const {
    Json entry = MapElement::ToJson();
    entry["ry"] = LevelData::Degrees(node().localEuler().y);
    return entry;
}

}  // namespace rumble
