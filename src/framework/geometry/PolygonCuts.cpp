/*
 * Cuts a polygon along a segment by relinking a ring of points. The corners are linked in order,
 * crossings with the segment are inserted between them and sorted along it, and each pair of
 * crossings then splits a ring in two. One head is kept for each ring, from which the pieces are
 * read out at the end. A cut with a width runs this twice, along both edges of the blade, and
 * keeps the outer pieces.
 */
#include "framework/geometry/Polygons.h"

#include <deque>

namespace rumble::VeskUtils {
namespace {

struct PolygonCutPoint {
    Vec2 pos;
    /// Along the cut, and to its left.
    Vec2 invPos;
    PolygonCutPoint* next = nullptr;
    PolygonCutPoint* prev = nullptr;
};

using CutPoints = std::vector<PolygonCutPoint*>;

// Sets just these two links. Old neighbours keep theirs, so callers must read a link before they
// join over it.
void Join(PolygonCutPoint& first, PolygonCutPoint& second) {
    first.next = &second;
    second.prev = &first;
}

// The ring must be closed, or the walk never gets back to `head`.
CutPoints RingFrom(PolygonCutPoint& head) {
    CutPoints ring{&head};
    while (ring.back()->next != &head) ring.push_back(ring.back()->next);
    return ring;
}

bool HasPolygonCutPointInList(PolygonCutPoint& point, const CutPoints& heads) {
    const CutPoints ring = RingFrom(point);
    return std::ranges::find_first_of(heads, ring) != heads.end();
}

PolygonPointSet PieceFrom(PolygonCutPoint& head) {
    PolygonPointSet piece;
    for (const PolygonCutPoint* point : RingFrom(head)) {
        piece.Points.push_back(point->pos);
        // Crossings have a y of exactly 0, so the first point off the line decides the side.
        if (piece.Side == 0) piece.Side = (point->invPos.y > 0) - (point->invPos.y < 0);
    }
    return piece;
}

/// A polygon as a ring of points, which a cut splits into several rings.
class Cut {
public:
    Cut(Vec2 start, Vec2 end, std::span<const Vec2> polygon) : mFrame(start, end - start) {
        for (const Vec2& corner : polygon) mPoints.push_back({corner, mFrame.ToLocal(corner)});
        for (size_t i = 0; i < polygon.size(); ++i) Join(mPoints[i], mPoints[(i + 1) % polygon.size()]);
        // Counts the original corners alone, as the crossings are appended behind them in
        // `mPoints`.
        for (size_t i = 0; i < polygon.size(); ++i) CrossSideAfter(mPoints[i], glm::distance(start, end));
        std::ranges::stable_sort(mCrossings, {}, [](const PolygonCutPoint* point) { return point->invPos.x; });
        // A start inside the polygon makes the first crossing an exit with no entry. Once it is
        // gone, an odd count means that the end lies inside, and the last crossing has no partner
        // either. A segment that starts inside and leaves once thus cuts nothing.
        if (!mCrossings.empty() && IsPointInPoly2D(start, polygon)) Drop(mCrossings.begin());
        if (mCrossings.size() % 2 != 0) Drop(mCrossings.end() - 1);
    }

    std::vector<PolygonPointSet> TakePieces() {
        for (size_t i = 0; i < mCrossings.size(); i += 2) Split(*mCrossings[i], *mCrossings[i + 1]);
        std::vector<PolygonPointSet> pieces;
        for (PolygonCutPoint* head : mHeads) pieces.push_back(PieceFrom(*head));
        return pieces;
    }

private:
    void CrossSideAfter(PolygonCutPoint& from, float length) {
        const Vec2 a = from.invPos;
        const Vec2 b = from.next->invPos;
        // A corner on the line counts as not left, so a path through it crosses once and not
        // twice. Differing sides also keep the divisor below from being 0: for y of 1 and -3 the
        // crossing lies 1/4 of the way.
        if ((a.y > 0) == (b.y > 0)) return;
        const Vec2 local(Lerp(a.x, b.x, a.y / (a.y - b.y)), 0);
        if (local.x <= 0 || local.x >= length) return;
        PolygonCutPoint& crossing = mPoints.emplace_back(PolygonCutPoint{mFrame.ToPlane(local), local});
        Join(crossing, *from.next);
        Join(from, crossing);
        mCrossings.push_back(&crossing);
    }

    void Drop(CutPoints::iterator crossing) {
        Join(*(*crossing)->prev, *(*crossing)->next);
        mCrossings.erase(crossing);
    }

    // Turns one ring into two that both have the cut as a side: entryCopy, the points between the
    // crossings, exitCopy; and entry, exit, the remaining points. The last join overwrites
    // `entry.next` and `exit.prev`, so it must follow the joins that read them.
    void Split(PolygonCutPoint& entry, PolygonCutPoint& exit) {
        PolygonCutPoint& entryCopy = mPoints.emplace_back(entry);
        PolygonCutPoint& exitCopy = mPoints.emplace_back(exit);
        Join(entryCopy, *entry.next);
        Join(*exit.prev, exitCopy);
        Join(exitCopy, entryCopy);
        Join(entry, exit);
        for (PolygonCutPoint* head : {&entryCopy, &entry}) {
            // When a ring that has a head is split again, one half still holds that head, and just
            // the other is added.
            if (!HasPolygonCutPointInList(*head, mHeads)) mHeads.push_back(head);
        }
    }

    LineFrame mFrame;
    /// Owns them all, and never moves one.
    std::deque<PolygonCutPoint> mPoints;
    CutPoints mCrossings;
    CutPoints mHeads;
};

}  // namespace

bool CutPolygon2D(Vec2 start, Vec2 end, std::span<const Vec2> points, std::vector<PolygonPointSet>& polygons) {
    polygons = points.size() < 3 ? std::vector<PolygonPointSet>() : Cut(start, end, points).TakePieces();
    return !polygons.empty();
}

// Needs both blade edges to pass through, or it gives false and no pieces. It can give true with
// none if all are too small. A blade of width 2 along the middle of a 10 by 10 square leaves two
// pieces of area 40.
bool CutPolygon2D(Vec2 start, Vec2 end, float cutLineWidth, float minArea, std::span<const Vec2> points,
                  std::vector<PolygonPointSet>& polygons) {
    const Vec2 edge = LineFrame(start, end - start).left() * (cutLineWidth / 2);
    std::vector<PolygonPointSet> left;
    std::vector<PolygonPointSet> right;
    polygons.clear();
    if (!CutPolygon2D(start + edge, end + edge, points, left) || !CutPolygon2D(start - edge, end - edge, points, right))
        return false;
    const auto keep = [&](const std::vector<PolygonPointSet>& pieces, int side) {
        for (const PolygonPointSet& piece : pieces) {
            if (piece.Side == side && CalcPolygonArea2D(piece.Points) > minArea) polygons.push_back(piece);
        }
    };
    keep(left, 1);
    keep(right, -1);
    return true;
}

}  // namespace rumble::VeskUtils
