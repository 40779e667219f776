/*
 * Paints draw lists on the bound target, one draw call an item, touching GL only where an item
 * differs from the one before. `Paint` gives the list to the store, settles whether there are
 * shadows, then lets `PaintItem` choose a program from material and features, set uniforms and
 * switches, and draw. The program and state remembered between items hold within one `Paint`, so
 * they are dropped at its start and by the passes that cover the whole target. Those passes go
 * round `SetState`, but count into the same statistics.
 */
#include "engine/render/gl/Painter.h"

#include "engine/render/Environment.h"
#include "engine/render/ShaderGlobals.h"

#include <algorithm>

namespace rumble {
namespace {

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Towards the sun: above, behind and to the left of the camera.
Vec3 SunDirection(const Viewpoint& viewpoint) {
    // With right at +x and up at +y, ahead is +z, and the sun lies towards (-0.48, 0.68, -0.56).
    // It turns with the camera's right vector.
    const Vec3 ahead = glm::cross(viewpoint.right, kUp);
    return Normalized(0.68f * kUp - 0.48f * viewpoint.right - 0.56f * ahead);
}

/// The rise per metre of the line from the camera to where the road meets the fog.
float HorizonSlope(const View& view) {
    // With no bend, an eye 3 m up and fog ending at 100 m would give -0.03: the line falls 3 cm a
    // metre.
    const Vec3 eye = view.viewpoint.position;
    return (view.bend.OffsetAt(eye.z + Environment::kFogEndMetres).y - eye.y) / Environment::kFogEndMetres;
}

Vec4 ShadowMapping() {
    using namespace ShaderGlobals;
    // A size of zero gives a scale of zero instead of an infinite one. A width of 8, a height of
    // 20 and an offset of 5 give (0.125, 0.05, 0.5, -0.25).
    const auto reciprocal = [](float size) { return size == 0 ? 0 : 1 / size; };
    const float perMetre = reciprocal(GetFloat(kShadowMapHeight));
    return {reciprocal(GetFloat(kShadowMapWidth)), perMetre, 0.5f, -GetFloat(kShadowMapOffset) * perMetre};
}

// Uniforms belong to a program, so this runs again whenever another one comes into use.
void SetView(Program& program, const View& view) {
    using namespace Environment;
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uEye", view.viewpoint.position);
    program.Set("uBend", Vec3(view.bend.rate, view.bend.startZ));
    // The middle value is fog gained per metre: fog from 40 m to 120 m would give 1/80, and a view
    // that is not foggy gives 0.
    program.Set("uFog", Vec3(kFogStartMetres, view.foggy / (kFogEndMetres - kFogStartMetres), HorizonSlope(view)));
    program.Set("uHorizon", fogColor());
    program.Set("uZenith", view.daylight.zenith);
    program.Set("uSun", SunDirection(view.viewpoint));
    program.Set("uKey", view.daylight.key);
    program.Set("uFill", view.daylight.fill);
    program.Set("uBounce", view.daylight.bounce);
    program.Set("uRim", view.daylight.rim);
    program.Set("uShadowMapping", ShadowMapping());
}

void SetItem(Program& program, const DrawList::Item& item) {
    const Material& material = *item.brush.material;
    program.Set("uModel", item.matrix);
    program.Set("uColor", material.color);
    program.Set("uTint", material.tint);
    program.Set("uUvMapping", Vec4(material.tiling, material.offset));
    // `Set` reads the first matrix of its span, so an empty one must not reach it.
    if (!item.bones.empty()) program.Set("uBones", item.bones);
}

}  // namespace

Painter::State Painter::StateOf(const DrawList::Item& item, const View& view) {
    const Material& material = *item.brush.material;
    const bool opaque = material.blend == Material::Blend::opaque;
    // Blended items may test depth but don't write it, so they can't hide what is drawn behind
    // them later. Streamed items, which have no mesh, are not culled. A scale of (-1, 1, 1) has
    // determinant -1 and turns the winding round, so the front face must turn too. `layered` is
    // left for `PaintItem` to fill in.
    return {.blend = !opaque,
            .additive = material.blend == Material::Blend::additive,
            .depthTest = material.depth != Material::Depth::ignore,
            .depthWrite = opaque && material.depth == Material::Depth::automatic,
            .cull = item.mesh && material.cull == Material::Cull::back,
            .mirrored = glm::determinant(glm::mat3(item.matrix)) < 0,
            .clip = item.brush.clip ? std::optional(view.PixelsOf(*item.brush.clip)) : std::nullopt};
}

void Painter::SetState(const State& state) {
    const std::optional<State> last = std::exchange(mState, state);
    // With no last state everything counts as changed, so the first item sets every switch.
    const auto changed = [&](auto State::*field) { return !last || (*last).*field != state.*field; };
    if (changed(&State::blend)) Switch(GL_BLEND, state.blend);
    if (changed(&State::additive) || changed(&State::layered)) {
        // Colours are taken as already multiplied by alpha: 0.3 with alpha 0.5 over 0.4 gives 0.3
        // + 0.5 * 0.4 = 0.5, and additively 0.7. In a layer, the additive alpha factors are zero
        // and one, which keep the target's alpha.
        const GLenum under = state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        glBlendFuncSeparate(GL_ONE, under, state.additive && state.layered ? GL_ZERO : GL_ONE, under);
    }
    if (changed(&State::depthTest)) Switch(GL_DEPTH_TEST, state.depthTest);
    if (changed(&State::depthWrite)) glDepthMask(state.depthWrite);
    if (changed(&State::cull)) Switch(GL_CULL_FACE, state.cull);
    if (changed(&State::mirrored)) glFrontFace(state.mirrored ? GL_CW : GL_CCW);
    // This returns early, so any new switch must be compared above it.
    if (last && last->clip.has_value() == state.clip.has_value() && (!state.clip || *last->clip == *state.clip)) return;
    Switch(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) glScissor(state.clip->x, state.clip->y, state.clip->z, state.clip->w);
}

Painter::Painter(GpuStore& store) : mStore(store) {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    mSendsInParts = renderer.find("llvmpipe") != std::string_view::npos;
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // A sampler bound to a unit overrides the texture's own wrapping and filter there.
    glSamplerParameteri(mShadowSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(mShadowSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindSampler(Program::kShadowUnit, mShadowSampler);

    // This makes twelve programs; another combination is compiled when an item first needs it. The
    // plus turns a feature into an int, so that the list has one type.
    for (const int textured : {0, +Program::kTextured}) {
        for (const int other : {0, +Program::kSkinned, +Program::kShadowed}) ProgramFor("Lit", textured | other);
        ProgramFor("Unlit", textured | Program::kBlended);
        ProgramFor("Sky", textured);
    }
    ProgramFor("Vignette", Program::kTextured);
    ProgramFor("Layer", Program::kTextured);
}

// Map entries stay where they are as others are added, so `mProgram` may point at one.
Program& Painter::ProgramFor(const std::string& shader, int features) {
    return mPrograms[shader].try_emplace(features, shader, features).first->second;
}

void Painter::Clear(std::optional<Color> color, bool depth) const {
    if (!color && !depth) return;
    // `glClear` obeys the depth mask, which a blended item may have left off.
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Painter::Paint(const DrawList& list, const View& view) {
    mProgram = nullptr;
    mState.reset();
    mStore.Stream(list);
    BindShadowMap();
    const int items = static_cast<int>(list.items().size());
    // 20 items go whole, 70 go in 2 parts, and 500 in 3.
    const int parts = mSendsInParts ? std::clamp(items / kLeastItemsInAPart, 1, kMostParts) : 1;
    int64_t all = 0;
    for (const DrawList::Item& item : list.items()) all += item.indexCount;
    // With 3 parts and 900 indices, the flushes come once 300 and 600 are sent. An item that
    // passes both marks flushes once, and the next item flushes again.
    int64_t sent = 0;
    int flushed = 0;
    for (const DrawList::Item& item : list.items()) {
        PaintItem(item, view);
        sent += item.indexCount;
        // The last part goes with whatever comes next.
        if (flushed + 1 < parts && sent * parts >= all * (flushed + 1)) {
            glFlush();
            ++flushed;
        }
    }
    // A clip left on would also cut later clears and whole pictures.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::BindShadowMap() {
    const std::shared_ptr<Texture> map = ShaderGlobals::GetTexture(ShaderGlobals::kShadowMap);
    // One white pixel shades nothing, and the ground is much cheaper without a texture.
    mHasShadows = map && (map->size() != IVec2(1) || map->picture().at({0, 0}) != kWhite);
    if (!mHasShadows) return;
    glActiveTexture(GL_TEXTURE0 + Program::kShadowUnit);
    mStore.Bind(*map);
    // Later binds name no unit, so the main one must be active again.
    glActiveTexture(GL_TEXTURE0 + Program::kMainUnit);
}

void Painter::PaintItem(const DrawList::Item& item, const View& view) {
    const Material& material = *item.brush.material;
    const Texture* texture = item.brush.texture ? item.brush.texture : material.texture.get();
    const int features = (texture ? Program::kTextured : 0) | (item.bones.empty() ? 0 : Program::kSkinned) |
                         (material.blend == Material::Blend::opaque ? 0 : Program::kBlended) |
                         (material.shadowed && mHasShadows && view.foggy ? Program::kShadowed : 0);
    Program& program = ProgramFor(material.shader, features);
    if (std::exchange(mProgram, &program) != &program) {
        program.Use();
        SetView(program, view);
    }
    SetItem(program, item);
    // The uniforms above go to the program in use, so they had to wait for `Use`.
    State state = StateOf(item, view);
    state.layered = mLayered;
    SetState(state);
    if (texture) mStore.Bind(*texture);
    item.mesh ? mStore.Bind(*item.mesh) : mStore.BindStream();
    DrawTriangles(item.firstIndex, item.indexCount);
}

void Painter::PaintVignette(const Vec4& strengths, const Texture& picture, bool under) {
    Program& program = ProgramFor("Vignette", Program::kTextured);
    program.Use();
    program.Set("uVignette", strengths);
    PaintWhole(picture, under);
}

void Painter::PaintLayer(const Texture& layer) {
    ProgramFor("Layer", Program::kTextured).Use();
    PaintWhole(layer, false);
}

void Painter::PaintWhole(const Texture& picture, bool under) {
    // With the depth test off GL writes no depth either, so the mask needs no change.
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
    Switch(GL_BLEND, under);
    // The picture fills what the target leaves uncovered: 0.8 under a colour of 0.1 with cover
    // 0.25 gives 0.1 + 0.75 * 0.8 = 0.7. The cover itself stays.
    if (under) glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    mState.reset();
    mProgram = nullptr;
    const std::shared_ptr<Mesh> quad = Mesh::Named("quad");
    mStore.Bind(picture);
    mStore.Bind(*quad);
    DrawTriangles(0, static_cast<int>(quad->geometry().indices.size()));
}

void Painter::DrawTriangles(int firstIndex, int indexCount) {
    // With an index buffer bound, the pointer is an offset in bytes: index 6 starts at 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
    mStatistics.triangles += indexCount / 3;
    ++mStatistics.drawCalls;
}

}  // namespace rumble
