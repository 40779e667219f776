#pragma once

#include "race/rider/Motorcycle.h"

namespace rumble {

class MotorcycleHost;
struct AITemplate;

/// A computer rider. It swerves round what its radar sees and paces itself by the player.
class MotorcycleAI final : public Motorcycle {
public:
    /// Draws its motorcycle, weapon, hat and suit from the row. Stands at the map's origin.
    static MotorcycleAI& Create(GameWorldMap& map, const AITemplate& row);

    void Play() override;
    /// Leaves the race: the whole motorcycle goes once it is out of sight.
    void Stop() override;
    void ShowEmoji(bool happy) override;
    void MarkRevenged() override;
    void UnmarkRevenged() override;

    const AITemplate& aiTemplate() const { return *mAITemplate; }

    /// The player's motorcycle; the map sets it.
    Ref<MotorcycleHost> host;

private:
    const AITemplate* mAITemplate = nullptr;
};

}  // namespace rumble
