#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

/// The finish line, whose banner speaks the player's language.
class MapElementTerminal final : public MapElement {
public:
    MapElementType type() const override { return MapElementType::Terminal; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Terminal/"; }
    void Serialize(const Json& jsonData) override;
};

}  // namespace rumble
