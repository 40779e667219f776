#pragma once

#include "engine/render/particles/Particle.h"
#include "engine/scene/Component.h"

#include <span>

namespace rumble {

class MeshRenderer;

/// Emits and draws particles. Unless its template says otherwise it plays each time it is
/// activated, and deactivating it clears them.
class ParticleSystem final : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    /// What the particles move with. `custom` is another node.
    enum class Space { local, world, custom };

    void Read(Fields& fields) override;

    /// Starts this system and those below it; one that is emitting already just goes on.
    void Play();
    /// Ends the emission of this system and those below it. Their particles live on.
    void Stop();
    /// Whether it is emitting.
    bool playing() const;
    /// Whether it is emitting or still has particles.
    bool showing() const;

    Space space() const;
    /// From now on the particles move with `node`.
    void setCustomSpace(Node& node);
    /// From now on particles are born on that renderer's triangles.
    void setSurface(MeshRenderer& renderer);

    /// The live particles, to read or change, valid until the next frame.
    std::span<Particle> particles();
};

}  // namespace rumble
