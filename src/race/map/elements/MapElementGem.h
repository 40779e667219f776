/*
 * Declares a gem that turns trigger contacts into a single pickup and announces it through an
 * event.
 */
#pragma once

#include "engine/physics/ContactListener.h"
#include "race/map/elements/MapElement.h"

namespace rumble {

/// A gem that only the player can take.
class MapElementGem final : public MapElement, public ContactListener {
public:
    // One event serves all gems and carries no arguments, so a listener learns that a gem was
    // taken but not which.
    static Event<>& onHostGetted();

    MapElementType type() const override { return MapElementType::Gem; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Treasure/"; }
    void Enter() override;
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;

private:
    void OnTrigger(Collider& other) override;
    void BeTaken();
};

}  // namespace rumble
