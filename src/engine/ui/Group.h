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

    /// The product of the opacities at and above a node.
    static float OpacityAt(const Node* node) {
        const Group* group = node ? node->FindAbove<Group>() : nullptr;
        return group ? group->mOpacity * OpacityAt(group->node().parent()) : 1;
    }

    void Read(Fields& fields) override { fields("opacity", mOpacity); }

private:
    float mOpacity = 1;
};

}  // namespace rumble
