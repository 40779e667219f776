#pragma once

#include "engine/render/renderers/MeshRenderer.h"

namespace rumble {

/// Draws a mesh that follows bones: the nearest nodes that bear their names, active or not.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static constexpr int kMostBones = 24;

    /// The box around the bones, with room for what hangs on them.
    Bounds bounds() const override;
    void Submit(DrawList& list) const override;

    /// Follows the first of these that bears each bone's name. What hangs on any other bone stays with this node.
    void Rebind(std::span<Node* const> bones);

    void Read(Fields& fields) override;

private:
    std::vector<Ref<Node>> mBones;
    mutable std::vector<Mat4> mPose;
};

}  // namespace rumble
