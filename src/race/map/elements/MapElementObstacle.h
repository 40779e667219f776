#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

/// A pile of loose pieces, frozen until it is entered.
class MapElementObstacle final : public MapElement {
public:
    MapElementType type() const override { return MapElementType::Obstacle; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Obstacle/"; }
    float refz() const override { return mRefz; }
    void Enter() override;
    void Serialize(const Json& jsonData) override;

private:
    float mRefz = 0;
};

}  // namespace rumble
