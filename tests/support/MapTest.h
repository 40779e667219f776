#pragma once

#include "race/map/GameWorldMap.h"
#include "race/map/elements/MapElement.h"
#include "race/rider/MotorcycleHost.h"
#include "support/RoadTest.h"

namespace rumble {

/// A level map on a walled road, without the race scene around it.
class MapTest : public RoadTest {
protected:
    MapTest();

    /// Builds a level of three segments; `elements` is the inside of its list, made of `Entry`s.
    void BuildLevel(std::string_view elements = "");
    /// An element of the template `name`, such as "Vehicle/car", with any further keys.
    static std::string Entry(std::string_view name, float x, float z, std::string_view more = "");
    template <class T = MapElement>
    std::vector<T*> Elements() {
        return mMap->mapElementsNode().AllBelow<T>();
    }

    /// The player, standing still, with the map playing.
    MotorcycleHost& AddHost(float x = 0, float z = 0);
    /// Has the player ride until he has passed `z`, or a minute has.
    void RideTo(float z);
    void PutHostAt(float z) { mHost->node().setPosition({mHost->targetX, 0, z}); }

    Ref<GameWorldMap> mMap;
    Ref<MotorcycleHost> mHost;
};

}  // namespace rumble
