#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

#include <optional>

namespace rumble {

/// Places a node's active children in cells, row by row from the top, at the end of every frame.
///
///   cell      [width, height], which the children are sized to. Without it each keeps its own size.
///   spacing   [x, y] between cells
///   columns   1 makes a column; by default all are in one row
///   align     where the block lies in the rectangle: "center" (the default), "top", "left"… Short rows follow it too.
///   fit       true sizes this rectangle to the block, as a scroll view's content needs
class Grid final : public Component {
public:
    /// For code that needs the places before the frame's end.
    void Arrange();

    void Read(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    // For the host.
    static void ArrangeAll();

private:
    std::optional<Vec2> mCell;
    Vec2 mSpacing{0, 0};
    int mColumns = 0;
    Spot mAlign = Spot::center;
    bool mFit = false;
};

}  // namespace rumble
