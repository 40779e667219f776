#pragma once

#include "engine/physics/ContactListener.h"
#include "race/map/elements/MapElement.h"

namespace rumble {

class RigidBody;

/// Slow traffic, which brakes for what is ahead and bursts apart when a motorcycle hits it.
class MapElementVehicle final : public MapElement, public ContactListener {
public:
    static Event<MapElementVehicle&, const Contact&>& onBeStriked();

    float MaxVelocity = 2;

    MapElementType type() const override { return MapElementType::Vehicle; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Vehicle/"; }
    void Read(Fields& fields) override;
    void Enter() override;
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    bool IsWayBlocked() const;

    Ref<RigidBody> mRigidbody;
    /// The forward probe: its centre in the node's space, and its half extents.
    Vec3 mBoxCastCenter{0};
    Vec3 mBoxCastSize{0};
    Vec3 mCurrentVelocity{0};
    Vec3 mInitEulerAngles{0};
};

}  // namespace rumble
