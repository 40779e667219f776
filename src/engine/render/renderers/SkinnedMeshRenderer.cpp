/*
 * Poses a mesh by one matrix per bone. The list of followed nodes runs parallel to the mesh's
 * bones, whether it was filled from a template or by rebinding.
 */
#include "engine/render/renderers/SkinnedMeshRenderer.h"

#include "engine/core/JsonDocument.h"
#include "engine/scene/Fields.h"

namespace rumble {
namespace {

/// How far a vertex may be from its bone.
constexpr float kReachMetres = 0.7f;

}  // namespace

Bounds SkinnedMeshRenderer::bounds() const {
    Bounds box;
    for (const Ref<Node>& bone : mBones) {
        if (bone) box.Enclose(bone->position());
    }
    // Scaled like the node, so at a scale of 2 the box grows by 1.4 m on each side.
    const Vec3 reach = kReachMetres * glm::abs(node().worldScale());
    return {box.min - reach, box.max + reach};
}

void SkinnedMeshRenderer::Submit(DrawList& list) const {
    if (!mesh() || !material() || mesh()->bones().size() != mBones.size()) return;
    mPose.resize(mBones.size());
    for (size_t bone = 0; bone < mBones.size(); ++bone) {
        // These matrices already lead to world space, hence the identity passed as the mesh's own
        // matrix below.
        mPose[bone] = mBones[bone] ? mBones[bone]->matrix() * mesh()->bones()[bone].inverseBind : node().matrix();
    }
    list.AddMesh(MeshFor(list), *material(), Mat4(1), mPose);
}

void SkinnedMeshRenderer::Rebind(std::span<Node* const> bones) {
    mBones.clear();
    if (!mesh()) return;
    for (const Mesh::Bone& bone : mesh()->bones()) {
        const auto namesake = std::ranges::find(bones, bone.name, &Node::name);
        // A bone without a namesake still takes a slot, or later bones would follow the wrong
        // nodes.
        mBones.emplace_back(namesake == bones.end() ? nullptr : *namesake);
    }
}

void SkinnedMeshRenderer::Read(Fields& fields) {
    MeshRenderer::Read(fields);
    if (!mesh()) return;
    if (mesh()->bones().size() > kMostBones) throw Error("a skin may have {} bones at most", kMostBones);
    for (const Mesh::Bone& bone : mesh()->bones()) fields.Convert(Json(bone.name), mBones.emplace_back());
}

}  // namespace rumble
