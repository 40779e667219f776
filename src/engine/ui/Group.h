#pragma once

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace rumble {

/// One opacity for a node and everything below it. At 0 nothing is drawn, but pointers still hit.
///
///   opacity   1 by default
class Group final : public Component, public Fadeable {
public:
    float opacity() const override { return mOpacity; }
    void setOpacity(float opacity) override { mOpacity = Clamp01(opacity); }

    void Read(Fields& fields) override { fields("opacity", mOpacity); }

private:
    float mOpacity = 1;
};

}  // namespace rumble
