#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class ParticleSystem;

/// Draws its node's particles to a target, ever faster as they age: in each frame a particle covers
/// `Speed` × age ^ `SpeedSmoothness` of the way that is left.
class ParticleSystemTarget final : public Component {
public:
    float Speed = 1;
    float SpeedSmoothness = 1;
    Ref<Node> Target;

    void Read(Fields& fields) override;

private:
    void OnFrame() override;

    Child<ParticleSystem> currentParticleSystem{this};
};

}  // namespace rumble
