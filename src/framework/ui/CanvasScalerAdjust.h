#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"

namespace rumble {

/// Fits a root canvas and its camera so that a least area stays visible on any screen.
class CanvasScalerAdjust final : public Component {
public:
    static constexpr bool kActivatesFirst = true;

    void Read(Fields& fields) override {
        fields("Scale", mScale);
        fields("MinWidth", mMinSize.x);
        fields("MinHeight", mMinSize.y);
    }

private:
    void OnCreate() override { node().Get<Canvas>().Fit(mMinSize, mScale); }

    /// World units per canvas unit.
    float mScale = 0.01f;
    Vec2 mMinSize{768, 1280};
};

}  // namespace rumble
