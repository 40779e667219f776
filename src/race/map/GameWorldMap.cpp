/*
 * Runs a level frame by frame while it is playing and has a host rider. Each late frame reads the
 * host's z once and uses it to retire, start, measure and lay road, with the riders ranked in
 * between. Elements move from mMapElements, read through a rising index, into mActivateds, the
 * list that removal searches.
 */
#include "race/map/GameWorldMap.h"

#include "engine/scene/Fields.h"
#include "race/map/elements/MapElement.h"
#include "race/rider/Motorcycle.h"

namespace rumble {

void GameWorldMap::Read(Fields& fields) {
    fields("ActivateRange", ActivateRange);
    fields("DestroyRange", DestroyRange);
    fields("aiGenerateWidthSegments", aiGenerateWidthSegments);
    fields("aiGenerateWidth", aiGenerateWidth);
    fields("aiGenerateGridHeight", aiGenerateGridHeight);
    fields("aiGenerateOffsetZ", aiGenerateOffsetZ);
    fields("cycleMapViewDistance", cycleMapViewDistance);
}

Node& GameWorldMap::mapSegmentsNode() { return RootNamed(mMapSegmentsNode, "MapSegments"); }
Node& GameWorldMap::mapElementsNode() { return RootNamed(mMapElementsNode, "MapElements"); }

Node& GameWorldMap::RootNamed(Ref<Node>& root, const char* name) {
    if (!root) root = Node::Create(name, &node());
    return *root;
}

void GameWorldMap::OnLateFrame() {
    if (!mIsPlaying || !mHost) return;
    const float hostZ = mHost->node().localPosition().z;
    RemovePassedElement(hostZ);
    ActivateNextElement(hostZ);
    SortPlayerRank();
    MeasureProgress(hostZ);
    LayRoadAhead(hostZ);
}

// One element goes and one starts in a frame at most, which spreads their cost.

void GameWorldMap::RemovePassedElement(float hostZ) {
    // An empty reference counts as passed, so its slot is cleared without a call to Destroy.
    const auto passed = std::ranges::find_if(mActivateds, [&](const Ref<MapElement>& element) {
        return !element || hostZ - element->refz() > DestroyRange;
    });
    if (passed == mActivateds.end()) return;
    if (*passed) (*passed)->node().Destroy();
    mActivateds.erase(passed);
}

void GameWorldMap::ActivateNextElement(float hostZ) {
    if (mMapElementIndex == mMapElements.size()) return;
    const Ref<MapElement> next = mMapElements[mMapElementIndex];
    // Elements start in list order, so one that is still too far ahead holds back those after it.
    // With the host at z 100 and a range of 50, an element at 149 starts and one at 150 waits.
    if (next && next->node().localPosition().z - hostZ >= ActivateRange) return;
    // Counted first, so that an element that fails to start cannot hold back the rest.
    ++mMapElementIndex;
    mActivateds.push_back(next);
    if (next) next->Enter();
}

void GameWorldMap::MeasureProgress(float hostZ) {
    mGameProgress = hostZ / mLength;
    if (mGameProgress <= 1 || !onGameCompleted) return;
    mGameProgress = 1;
    onGameCompleted();
}

void GameWorldMap::LayRoadAhead(float hostZ) {
    // The oldest piece of the ring moves to the end of the road until the view is filled. With the
    // host at 50, a view of 100 and a fill of 140, a piece of length 20 goes to 140 and the fill
    // becomes 160. An empty ring must be skipped, as the modulo would divide by zero.
    while (!mMapSegmentBuffer.empty() && mCycleMapFillLength < hostZ + cycleMapViewDistance) {
        const MapSegmentObject& oldest = mMapSegmentBuffer[mMapSegmentBufferIndex++ % mMapSegmentBuffer.size()];
        oldest.segmentObject->setLocalPosition({0, 0, mCycleMapFillLength});
        mCycleMapFillLength += oldest.length;
    }
}

}  // namespace rumble
