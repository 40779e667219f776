#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

class Collider;

/// A pedestrian who ambles about and is thrown as a ragdoll by whatever hits him squarely.
class MapElementWalker final : public MapElement {
public:
    static Event<MapElementWalker&, Collider&>& onBeStriked();

    bool hasWarning = true;

    MapElementType type() const override { return MapElementType::Walker; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Walker/"; }
    float refz() const override;
    void Read(Fields& fields) override;
    void Enter() override;
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;

    void Death(const Vec3& throwVelocity);
};

}  // namespace rumble
