#pragma once

#include "engine/physics/ContactListener.h"
#include "race/rider/Motorcycle.h"

namespace rumble {

/// The player's motorcycle, which turns its collisions into events of the race.
class MotorcycleHost final : public Motorcycle, public ContactListener {
public:
    /// Stands at the map's origin. Give its rider a weapon before `Play`.
    static MotorcycleHost& Create(const MotorcycleTemplate& row, int motorLevel, GameWorldMap& map,
                                  std::string defaultTireEffectName);

    void Play() override;
    /// Rolls out after the finish.
    void Stop() override;

    /// Rammed a computer rider; passes the squared length of the impulse.
    Event<float> onStrikeAI;
    Event<> onHitObstacle;
    /// Drove through a boss's rocket pick-up; passes its collider.
    Event<Collider&> onGetRocket;

private:
    void Init(GameWorldMap& map) override;
    void OnContact(const Contact& contact) override;
    void OnTrigger(Collider& other) override;
    void Ram(Motorcycle& rival, const Contact& contact);
};

}  // namespace rumble
