#pragma once

#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace rumble {

/// A run with 100 km of road, whose surface is y = 0, between walls at x = -5 and 5.
class RoadTest : public EngineTest {
protected:
    RoadTest() { LayRoad(); }

    void LayRoad() {
        Build(R"({"children": [
            {"name": "road", "layer": "Road", "BoxCollider": {"center": [0, -5, 49000], "size": [200, 10, 100000]}},
            {"name": "left", "layer": "Boundary", "BoxCollider": {"center": [-6, 20, 49000], "size": [2, 40, 100000]}},
            {"name": "right", "layer": "Boundary", "BoxCollider": {"center": [6, 20, 49000], "size": [2, 40, 100000]}}
        ]})");
    }

    /// `members` are those of a node's JSON object, without its braces.
    Node& Put(const Vec3& position, std::string_view members) {
        Node& node = Build(fmt::format("{{{}}}", members));
        node.setPosition(position);
        return node;
    }

    RigidBody& Throw(const Vec3& position, const Vec3& velocity, std::string_view members) {
        auto& body = Put(position, members).GetOrAdd<RigidBody>();
        body.setVelocity(velocity);
        return body;
    }
};

}  // namespace rumble
