/*
 * Keeps the per-run list of live renderers, which activation and deactivation maintain, and lets
 * renderers share a material until one asks to write to it.
 */
#include "engine/render/renderers/Renderer.h"

#include "engine/scene/Fields.h"

namespace rumble {
namespace {

PerRun<std::vector<Renderer*>> sLive;

}  // namespace

const std::vector<Renderer*>& Renderer::all() { return *sLive; }

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    mMaterial = std::move(material);
    mOwnsMaterial = false;
}

Material& Renderer::ownMaterial() {
    // Copies only while the flag is unset. Setting another material clears it, so the next call
    // copies again.
    if (!std::exchange(mOwnsMaterial, true))
        mMaterial = std::make_shared<Material>(mMaterial ? *mMaterial : Material{});
    return *mMaterial;
}

void Renderer::Read(Fields& fields) {
    fields("material", mMaterial);
    fields("sortOrder", mSortOrder);
}

void Renderer::OnActivate() { sLive->push_back(this); }
void Renderer::OnDeactivate() { std::erase(*sLive, this); }

}  // namespace rumble
