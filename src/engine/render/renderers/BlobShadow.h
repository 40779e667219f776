#pragma once

#include "engine/render/renderers/Renderer.h"

namespace rumble {

/// A soft patch that stays flat on the road under its node, however that jumps or tumbles.
class BlobShadow final : public Renderer {
public:
    Bounds bounds() const override;
    void Submit(DrawList& list) const override;

    /// "size": across and along the node's heading, in metres.
    void Read(Fields& fields) override;

private:
    Vec3 center() const;

    Vec2 mSize{1, 1};
};

}  // namespace rumble
