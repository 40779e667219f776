#pragma once

#include "engine/ui/Rect.h"
#include "framework/util/VeskUtils.h"

namespace rumble {

/// Pulls a full-screen rectangle in from notches and rounded corners.
class ScreenAdapter final : public Component {
    void OnCreate() override {
        using namespace VeskUtils;
        Rect& rect = node().Get<Rect>();
        rect.setOffsets(rect.size() * Vec2(safeAreaLeft(), safeAreaBottom()),
                        -rect.size() * Vec2(safeAreaRight(), safeAreaTop()));
    }
};

}  // namespace rumble
