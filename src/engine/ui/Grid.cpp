/*
 * Lays out a node's active children in rows around an aligned block. `Arrange` sizes the items,
 * splits them into rows, measures the block, and then moves a cursor down from the block's top
 * edge. Active grids sit in a list shared by the run, which `ArrangeAll` goes through backwards.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Rect.h"

#include <span>

namespace rumble {
namespace {

PerRun<std::vector<Grid*>> sLiveGrids;

using Row = std::span<Rect* const>;

Vec2 SizeOf(Row row, float gap) {
    // Starting one gap short leaves gaps between items alone: two items 100 wide with a gap of 10
    // give -10 + 110 + 110 = 210.
    Vec2 size(-gap, 0);
    for (const Rect* item : row) size = {size.x + gap + item->width(), std::max(size.y, item->height())};
    return size;
}

void PlaceRow(Row row, Vec2 leftMiddle, float gap) {
    for (const Rect* item : row) {
        const Vec2 center = leftMiddle + Vec2(item->width() / 2, 0);
        Node& node = item->node();
        // Takes off the rectangle's own centre, so items line up by their middles wherever their
        // origins lie. Depth is kept.
        const Vec3 position(center - item->area().center(), node.localPosition().z);
        if (position != node.localPosition()) node.setLocalPosition(position);
        leftMiddle.x += item->width() + gap;
    }
}

std::vector<Rect*> ActiveItems(const Node& parent) {
    std::vector<Rect*> items;
    for (Node& child : parent.children()) {
        if (child.active()) items.push_back(&child.GetOrAdd<Rect>());
    }
    return items;
}

// The rows are views into the caller's items, which must outlive them. `columns` may be 0 only
// when there are no items, as the loop would not advance otherwise.
std::vector<Row> RowsOf(Row items, size_t columns) {
    std::vector<Row> rows;
    for (size_t first = 0; first < items.size(); first += columns)
        rows.push_back(items.subspan(first, std::min(columns, items.size() - first)));
    return rows;
}

Vec2 SizeOf(const std::vector<Row>& rows, Vec2 spacing) {
    Vec2 block(0, rows.empty() ? 0 : -spacing.y);
    for (const Row row : rows) {
        const Vec2 size = SizeOf(row, spacing.x);
        block = {std::max(block.x, size.x), block.y + spacing.y + size.y};
    }
    return block;
}

}  // namespace

void Grid::Arrange() {
    const std::vector<Rect*> items = ActiveItems(node());
    for (Rect* item : items) {
        if (mCell) item->setSize(*mCell);
    }
    const std::vector<Row> rows = RowsOf(items, mColumns > 0 ? mColumns : items.size());
    const Vec2 block = SizeOf(rows, mSpacing);
    Rect& rect = node().GetOrAdd<Rect>();
    // Must come before the rectangle's area is read below, or the rows would be placed in the old
    // size.
    if (mFit) rect.setSize(block);

    const Vec2 share = ShareOf(mAlign);
    // The cursor is the block's top: in a rectangle from -150 to 150, a centred block 100 high
    // starts at 0 + 100 * 0.5 = 50.
    Vec2 cursor = rect.area().At(share) + Vec2(0, block.y * (1 - share.y));
    for (const Row row : rows) {
        const Vec2 size = SizeOf(row, mSpacing.x);
        // Uses the row's own width, so a short row is aligned by itself.
        PlaceRow(row, cursor - Vec2(size.x * share.x, size.y / 2), mSpacing.x);
        cursor.y -= size.y + mSpacing.y;
    }
}

void Grid::Read(Fields& fields) {
    fields("cell", mCell);
    fields("spacing", mSpacing);
    fields("columns", mColumns);
    fields("align", mAlign);
    fields("fit", mFit);
}

void Grid::OnActivate() {
    sLiveGrids->push_back(this);
    Arrange();
}

void Grid::OnDeactivate() { std::erase(*sLiveGrids, this); }

void Grid::ArrangeAll() {
    // Inner grids come later, and may size themselves for the outer ones.
    for (size_t index = sLiveGrids->size(); index > 0; --index) (*sLiveGrids)[index - 1]->Arrange();
}

}  // namespace rumble
