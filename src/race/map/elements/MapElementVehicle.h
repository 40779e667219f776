#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

struct Contact;

/// Slow traffic, which brakes for what is ahead and bursts apart when a motorcycle hits it.
class MapElementVehicle final : public MapElement {
public:
    static Event<MapElementVehicle&, const Contact&>& onBeStriked();

    float MaxVelocity = 2;

    MapElementType type() const override { return MapElementType::Vehicle; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Vehicle/"; }
    void Read(Fields& fields) override;
    void Enter() override;
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;
};

}  // namespace rumble
