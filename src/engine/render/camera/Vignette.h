#pragma once

#include "engine/scene/Component.h"

namespace rumble {

/// While enabled, darkens, blurs and fringes the edges of what the camera on its node draws.
class Vignette final : public Component {
public:
    void Read(Fields& fields) override;

    /// 0 is no darkening, 4 a strong one.
    float intensity = 0;
    /// How much of the blurred picture shows at the edges, 0 to 1.
    float blur = 0;
    float blurSpread = 0;
    float chromaticAberration = 0;
};

}  // namespace rumble
