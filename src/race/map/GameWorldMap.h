#pragma once

#include "data/tables/Table.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"

#include <limits>

namespace rumble {

class MapElement;
class Motorcycle;
struct AITemplate;

/// A level: its road, laid ahead of the player without end, the elements along it, and the riders' ranks.
class GameWorldMap final : public Component {
public:
    /// An element starts once it is this near ahead, and goes once it is this far behind.
    float ActivateRange = 50;
    float DestroyRange = 25;
    /// The start grid: cells in a row, a row's width and depth, and where the first row lies.
    int aiGenerateWidthSegments = 7;
    float aiGenerateWidth = 8;
    float aiGenerateGridHeight = 4;
    float aiGenerateOffsetZ = 4;
    /// How far ahead of the player there is always road.
    float cycleMapViewDistance = 100;

    /// Raised on every frame with the player past the finish, until the map is stopped.
    Event<> onGameCompleted;
    /// Relays every computer rider's `onBeAttacked`: sender, aggressor (may be null), combo.
    Event<Motorcycle&, Motorcycle*, int> onAIBeAttacked;

    void Read(Fields& fields) override;

    Node& mapSegmentsNode();
    Node& mapElementsNode();
    /// Where the level's own segments end.
    float mapLength() const { return mMapLength; }
    /// Where the race ends: just past the nearest finish line, or never without one.
    float length() const { return mLength; }
    /// The share of `length` that the player has covered.
    float gameProgress() const { return mGameProgress; }

    /// Builds a level. What is wrong with its data is thrown as an error that names the entry.
    void Serialize(std::string_view levelResPath, bool needShadowMap);
    void SerializeDocument(const Json& jsonData, bool needShadowMap);
    /// The live map as a level document; `LevelData::Text` spells it.
    Json ToJson();

    /// Puts one computer rider on each row of the start grid that has a free cell.
    void InitPlayers(const Rows<AITemplate>& aiList);
    void AddPlayer(Motorcycle& player);
    void RemovePlayer(Motorcycle& player);
    /// Every rider, the leader first.
    const std::vector<Ref<Motorcycle>>& players() const { return mPlayers; }
    void SortPlayerRank();

    void Play();
    void Stop();

private:
    struct MapSegmentObject {
        float length = 0;
        Ref<Node> segmentObject;
    };

    void OnLateFrame() override;
    void RemovePassedElement(float hostZ);
    void ActivateNextElement(float hostZ);
    void MeasureProgress(float hostZ);
    void LayRoadAhead(float hostZ);

    Node& RootNamed(Ref<Node>& root, const char* name);
    void BuildSegment(const Json& entry);
    void BuildElement(const Json& entry);

    void PlaceInRow(const AITemplate& row, float z);
    void OnAIBeAttacked(Motorcycle& sender, Motorcycle* aggressor, int combo);

    Ref<Node> mMapSegmentsNode;
    Ref<Node> mMapElementsNode;
    float mMapLength = 0;
    float mGameProgress = 0;
    float mLength = std::numeric_limits<float>::max();
    bool mIsPlaying = false;

    std::vector<Ref<MapElement>> mMapElements;
    size_t mMapElementIndex = 0;
    std::vector<Ref<MapElement>> mActivateds;

    std::vector<Ref<Motorcycle>> mPlayers;
    Ref<Motorcycle> mHost;

    std::vector<MapSegmentObject> mMapSegmentBuffer;
    size_t mMapSegmentBufferIndex = 0;
    float mCycleMapFillLength = 0;
};

}  // namespace rumble
