#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

#include <optional>

namespace rumble {

class Text;

/// The tutorial's hand, which taps its parent from beside it. It lies just outside one of the parent's edges, its
/// tip on the edge and pointing in, at the place where it covers no text and no other button and stays on the safe
/// screen; of equal places it takes the first of: the side that faces the screen's middle, the other side, above,
/// below, each at the edge's middle first. It is placed once the parent has come to rest and again whenever the
/// parent comes to rest somewhere else, and is not shown before.
class FingerHint final : public Component {
public:
    /// The box that the hand covers while it taps, about its tip, in canvas units, when it lies to the tip's right.
    static const Area kReach;
    /// The box around a text's glyphs on the screen.
    static Area GlyphsOnScreen(const Text& text);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void PlaceBeside(const Area& target);

    std::optional<Area> mLastSeen;
    std::optional<Area> mPlacedFor;
};

}  // namespace rumble
