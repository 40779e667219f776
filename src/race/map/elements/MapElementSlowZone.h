#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

/// A spill that holds the player's motorcycle back.
class MapElementSlowZone final : public MapElement {
public:
    /// The effect at the tyre, and whether the tyre makes a sound (unless empty).
    std::string ITOEffectName;
    std::string TriggerSoundKey;
    float drag = 0.5f;

    MapElementType type() const override { return MapElementType::SlowZone; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/SlowZone/"; }
    float refz() const override { return kNeverPassedZ; }
    void Read(Fields& fields) override;
};

}  // namespace rumble
