#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

/// A boost ribbon. Motorcycles know it by its layer.
class MapElementAccelerator final : public MapElement {
public:
    MapElementType type() const override { return MapElementType::Accelerator; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Accelerator/"; }
};

}  // namespace rumble
