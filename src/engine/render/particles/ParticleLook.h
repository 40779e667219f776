#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/particles/Particle.h"

namespace rumble {

class Fields;

/// How a system's particles are drawn. A curve is a list of values, spread evenly over a particle's life.
///
///   picture    a name in "Textures/Particles"
///   additive   true adds light
///   grow, fade, tint   curves that multiply the size, the opacity and the colour
///   quad       "billboard" (the default); "upright": turned to the camera about the vertical only;
///              "stretched": pointing where it flies, and longer by what it covers in "stretch" seconds;
///              "flat": in the x-z plane of its space, pointing to +z
///   aspect     the height over the width
///   pivot      how far up the picture the particle sits, 0 to 1
///   tumble     true also flips it as it spins, like a coin
///   nearer     metres towards the camera, so that a flash is not buried in what it hit
///   clearance  metres from the camera within which it fades, to be gone at half of them and never blot out the picture
class ParticleLook {
public:
    void Read(Fields& fields);

    /// `toWorld` is the particles' space.
    void Draw(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld) const;

private:
    enum class Quad { billboard, upright, stretched, flat };

    /// A quad's edges in the world, for a size of 1.
    struct Edges {
        Vec3 across;
        Vec3 along;
    };

    float OpacityAt(float progress, float metresFromCamera) const;
    Edges SharedEdges(const Viewpoint& view, const Mat4& toWorld) const;
    Edges Turned(const Edges& edges, const Particle& particle) const;
    Edges Stretched(const Vec3& velocity, const Vec3& sight, float width) const;
    /// How far out of its picture's outline a particle is drawn, in the picture's coordinates.
    float MarginAt(const DrawList& list, const Vec3& position, const Edges& edges) const;
    /// The outline of its picture, or the whole square where it has none, and then its hole if it is a ring.
    void AddCorners(std::vector<Vertex>& corners, const Vec3& position, const Edges& edges, const Color& color,
                    float margin) const;

    std::shared_ptr<Texture> mPicture;
    bool mAdditive = false;
    std::vector<float> mGrow;
    std::vector<float> mFade;
    std::vector<Color> mTint;
    Quad mQuad = Quad::billboard;
    float mStretchSeconds = 0;
    float mAspect = 1;
    float mPivot = 0.5f;
    bool mTumble = false;
    float mNearerMetres = 0;
    float mClearanceMetres = 0;
};

}  // namespace rumble
