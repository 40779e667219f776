#pragma once

#include "engine/ui/text/Text.h"

namespace rumble {

/// Underlines the text on its node, which makes it a link to the eye.
class UIUnderLine final : public Component, public TextEffect {
    void ModifyMesh(TextMesh& mesh) override {
        constexpr float kGap = 2;
        constexpr float kThickness = 2;
        if (mesh.bounds.empty()) return;
        const float top = mesh.bounds.min.y - kGap;
        mesh.quads.push_back(
            {{{mesh.bounds.min.x, top - kThickness}, {mesh.bounds.max.x, top}}, node().Get<Text>().color()});
    }
};

}  // namespace rumble
