#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

/// An unseen box that stops nothing, but that computer riders take for an obstacle.
class MapElementAirBlock final : public MapElement {
public:
    MapElementType type() const override { return MapElementType::AirBlock; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/AirBlock/"; }
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;
};

}  // namespace rumble
