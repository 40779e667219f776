#include "engine/render/particles/ParticleLook.h"

#include "engine/scene/Fields.h"

namespace rumble {
namespace {

/// How many times a tumbling particle flips in one turn.
constexpr float kFlipsPerTurn = 3;

Material TwoSided(Material::Blend blend) {
    Material material;
    material.blend = blend;
    material.cull = Material::Cull::none;
    return material;
}

struct Shared {
    Material alpha = TwoSided(Material::Blend::alpha);
    Material additive = TwoSided(Material::Blend::additive);
    std::vector<Vertex> corners;
};

PerRun<Shared> sShared;

template <class T>
T CurveAt(const std::vector<T>& curve, float progress) {
    if (curve.empty()) return T(1);
    const float place = Clamp01(progress) * (curve.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(curve[index], curve[std::min(index + 1, curve.size() - 1)], place - index);
}

float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

}  // namespace

void ParticleLook::Read(Fields& fields) {
    if (std::string name; fields("picture", name)) mPicture = Resources::Load<Texture>("Textures/Particles/" + name);
    fields("additive", mAdditive);
    fields("grow", mGrow);
    fields("fade", mFade);
    fields("tint", mTint);
    fields("quad", mQuad);
    fields("stretch", mStretchSeconds);
    fields("aspect", mAspect);
    fields("pivot", mPivot);
    fields("tumble", mTumble);
    fields("nearer", mNearerMetres);
    fields("clearance", mClearanceMetres);
}

void ParticleLook::Draw(DrawList& list, std::span<const Particle> particles, const Mat4& toWorld) const {
    if (mPicture && mPicture->outline().empty()) return;
    const Edges shared = SharedEdges(list.viewpoint(), toWorld);
    std::vector<Vertex>& corners = sShared->corners;
    corners.clear();
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.lifetime;
        const float size = particle.size * CurveAt(mGrow, progress);
        const Vec3 position = toWorld * Vec4(particle.position, 1);
        const float opacity = OpacityAt(progress, glm::distance(position, list.viewpoint().position));
        if (opacity <= 0) continue;
        const Vec3 sight = Normalized(position - list.viewpoint().position);
        const Edges edges = mQuad == Quad::stretched
                                ? Stretched(toWorld * Vec4(particle.velocity, 0), sight, size * ScaleOf(toWorld))
                                : Turned({shared.across * size, shared.along * size}, particle);
        const Color color = particle.color * CurveAt(mTint, progress) * Color(kOne, opacity);
        AddCorners(corners, position - sight * mNearerMetres, edges, color, MarginAt(list, position, edges));
    }
    Brush brush;
    brush.material = mAdditive ? &sShared->additive : &sShared->alpha;
    brush.texture = mPicture.get();
    mPicture && mPicture->outline().ringed() ? list.AddRings(brush, corners) : list.AddOctagons(brush, corners);
}

float ParticleLook::MarginAt(const DrawList& list, const Vec3& position, const Edges& edges) const {
    // Only a billboard faces the camera squarely; anything else may be drawn from a smaller picture than its size
    // on the screen says, whose edges have spread further.
    if (!mPicture || mQuad != Quad::billboard) return 1;
    const float pixels = list.PixelsCovered(position, std::min(glm::length(edges.across), glm::length(edges.along)));
    if (pixels <= 0) return 1;
    // The picture is drawn from the mipmap nearest its size on the screen. Each level's pixels spread its edges by
    // up to one of them and their sampling by one more, so a margin of about three screen pixels holds them, and one
    // of the picture's own for the sampling of the full picture.
    const Vec2 texels(mPicture->size());
    const float longest = std::max(texels.x, texels.y);
    const float shortest = std::min(texels.x, texels.y);
    return 1 / shortest + 3 * (longest / shortest) / pixels;
}

float ParticleLook::OpacityAt(float progress, float metresFromCamera) const {
    const float clear = mClearanceMetres > 0 ? Clamp01(2 * metresFromCamera / mClearanceMetres - 1) : 1;
    return CurveAt(mFade, progress) * clear;
}

ParticleLook::Edges ParticleLook::SharedEdges(const Viewpoint& view, const Mat4& toWorld) const {
    if (mQuad == Quad::flat) return {toWorld[0], toWorld[2]};
    // A mirrored node mirrors the picture too.
    const float handedness = std::copysign(1.0f, glm::determinant(glm::mat3(toWorld)));
    const float scale = ScaleOf(toWorld);
    return {view.right * scale * handedness, (mQuad == Quad::upright ? kUp : view.up) * scale};
}

ParticleLook::Edges ParticleLook::Turned(const Edges& edges, const Particle& particle) const {
    const float angle = glm::radians(particle.angle + particle.spin * particle.age);
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const float width = mTumble ? std::cos(angle * kFlipsPerTurn) : 1;
    return {(edges.across * cosine + edges.along * sine) * width,
            (edges.along * cosine - edges.across * sine) * mAspect};
}

ParticleLook::Edges ParticleLook::Stretched(const Vec3& velocity, const Vec3& sight, float width) const {
    const Vec3 heading = Normalized(velocity);
    return {Normalized(glm::cross(heading, sight)) * width, heading * width * mAspect + velocity * mStretchSeconds};
}

void ParticleLook::AddCorners(std::vector<Vertex>& corners, const Vec3& position, const Edges& edges,
                              const Color& color, float margin) const {
    const SpriteOutline& outline = mPicture ? mPicture->outline() : SpriteOutline::Square();
    const auto add = [&](const SpriteOutline::Corners8& uvs) {
        for (const Vec2& uv : uvs)
            corners.push_back({position + edges.across * (uv.x - 0.5f) + edges.along * (uv.y - mPivot), uv, color});
    };
    const SpriteOutline::Corners8 edge = outline.Corners(margin);
    add(edge);
    if (!outline.ringed()) return;
    // Where the margin leaves no hole worth having, it shrinks to a corner, and the shape is drawn whole.
    SpriteOutline::Corners8 whole;
    whole.fill(edge.front());
    add(outline.HoleCorners(margin).value_or(whole));
}

}  // namespace rumble
