#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

class Rocket;

/// A jump ramp. One with a child "weaponRocket" sends the player into bullet time.
class MapElementJumpingPlatform final : public MapElement {
public:
    MapElementType type() const override { return MapElementType::JumpingPlatform; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Accelerator/"; }
    void Enter() override;

    /// Null on a plain ramp, and until the ramp is entered.
    Rocket* rocket() const { return mRocket.get(); }
    void setRocket(Rocket* rocket);

private:
    Ref<Rocket> mRocket;
};

}  // namespace rumble
