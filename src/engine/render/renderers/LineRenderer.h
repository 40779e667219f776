#pragma once

#include "engine/render/renderers/Renderer.h"

namespace rumble {

/// A ribbon that lies flat along points of the world, such as a tyre's trace. Its texture's v runs along it.
class LineRenderer final : public Renderer {
public:
    const std::vector<Vec3>& points() const { return mPoints; }
    void AddPoint(const Vec3& point);

    Bounds bounds() const override { return mBounds; }
    void Submit(DrawList& list) const override;

    /// "width", "color", "lift" (above its points), "repeatLength" (of the texture).
    void Read(Fields& fields) override;

private:
    Vec3 SidewaysAt(size_t index) const;

    std::vector<Vec3> mPoints;
    Bounds mBounds;
    float mWidth = 0.2f;
    float mLift = 0.03f;
    float mRepeatLength = 1;
    Color mColor = kWhite;
};

}  // namespace rumble
