/*
 * Places a mesh by its node's matrix and picks the full or the far mesh anew for each draw list,
 * by that list's distance.
 */
#include "engine/render/renderers/MeshRenderer.h"

#include "engine/scene/Fields.h"

namespace rumble {
namespace {

// The detail of a small thing is lost from nearer than that of a large one.
constexpr float kFarFromOwnSizes = 5;
constexpr float kNeverFarWithinMetres = 14;

}  // namespace

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mMesh = std::move(mesh);
    // The far mesh stood for the old mesh and would otherwise still appear from afar.
    mFarMesh = nullptr;
}

Bounds MeshRenderer::bounds() const {
    return mMesh && !mMesh->bounds().empty() ? mMesh->bounds().Transformed(node().matrix()) : Bounds{};
}

const Mesh& MeshRenderer::MeshFor(const DrawList& list) const {
    if (!mFarMesh) return *mMesh;
    const float size = glm::length(mMesh->bounds().size());
    // With the default far distance of 30, a size of 2 switches beyond 14, a size of 4 beyond 20,
    // and a size of 10 beyond 30, not 50.
    const float farFrom = std::min(mFarDistance, std::max(kNeverFarWithinMetres, size * kFarFromOwnSizes));
    return list.distance() > farFrom ? *mFarMesh : *mMesh;
}

std::vector<Vec3> MeshRenderer::MeshPoints() const { return mMesh ? mMesh->geometry().positions : std::vector<Vec3>(); }

void MeshRenderer::Submit(DrawList& list) const {
    if (mMesh && material()) list.AddMesh(MeshFor(list), *material(), node().matrix());
}

void MeshRenderer::Read(Fields& fields) {
    Renderer::Read(fields);
    fields("mesh", mMesh);
    fields("farMesh", mFarMesh);
    fields("farDistance", mFarDistance);
}

}  // namespace rumble
