/*
 * Intersects the screen boxes of the enabled masks above a node, leaving out its own; without one,
 * nothing is cut.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Canvas.h"

namespace rumble {

Area Mask::Above(const Node& node) {
    const Node* parent = node.parent();
    if (!parent) return Area::Everything();
    const Mask* mask = parent->Find<Mask>();
    return mask && mask->enabled() ? Above(*parent).Overlap(Canvas::ScreenArea(*parent)) : Above(*parent);
}

}  // namespace rumble
