#pragma once

#include "engine/render/renderers/Renderer.h"
#include "engine/scene/MeshSource.h"

namespace rumble {

/// Draws a mesh at its node, or a simpler one from afar.
class MeshRenderer : public Renderer, public MeshSource {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mMesh; }
    void setMesh(std::shared_ptr<Mesh> mesh);

    Bounds bounds() const override;
    std::vector<Vec3> MeshPoints() const override;
    void Submit(DrawList& list) const override;

    /// "mesh", "farMesh", "farDistance".
    void Read(Fields& fields) override;

protected:
    const Mesh& MeshFor(const DrawList& list) const;

private:
    std::shared_ptr<Mesh> mMesh;
    std::shared_ptr<Mesh> mFarMesh;
    float mFarDistance = 30;
};

}  // namespace rumble
