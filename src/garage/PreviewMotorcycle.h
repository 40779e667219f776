#pragma once

#include "data/tables/items/MotorcycleTemplate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

/// A motorcycle that is only for looking at: nothing collides with it, and it does not fall.
class PreviewMotorcycle final : public Component {
public:
    static PreviewMotorcycle& Create(const MotorcycleTemplate& row, Node& parent) {
        return VeskUtils::Instantiate(row.prefabPath, &parent).Add<PreviewMotorcycle>();
    }

private:
    void OnCreate() override {
        for (Wheel* wheel : node().AllBelow<Wheel>()) wheel->DestroyNow();
        for (Collider* collider : node().AllBelow<Collider>()) collider->DestroyNow();
        node().Get<RigidBody>().DestroyNow();
    }
};

}  // namespace rumble
