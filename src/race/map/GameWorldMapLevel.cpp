/*
 * Turns a level document into live nodes and back again. Segments are built first, filling the
 * road ring and setting where it ends; elements follow, joining the activation list in document
 * order and possibly bringing the finish nearer. Writing walks the scene nodes instead of those
 * lists, so it depends on the names that building gave them.
 */
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/core/files/Resources.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Templates.h"
#include "framework/scene/GameWorldUtils.h"
#include "race/map/GameWorldMap.h"
#include "race/map/LevelData.h"
#include "race/map/elements/MapElement.h"

namespace rumble {
namespace {

/// The race ends this far beyond the finish line.
constexpr float kFinishMarginMetres = 1;

// Gives each entry a label such as MapElements[3], so that an error from deep inside a build can
// be traced to its place in the document.
template <class Build>
void ForEachEntry(const Json& document, const char* list, Build build) {
    const Json& entries = LevelData::Array(document, list);
    for (size_t index = 0; index < entries.size(); ++index) {
        Within([&] { return fmt::format("{}[{}]", list, index); }, [&] { build(entries[index]); });
    }
}

/// A level can be ridden without its shadows.
std::shared_ptr<Texture> FindShadowTexture(std::string_view path) {
    try {
        return Resources::Find<Texture>(path);
    } catch (const Error& failure) {
        Log::Warning("{}", failure.what());
        return nullptr;
    }
}

void InstallShadowMap(const Json& entry) {
    // Only the texture may fail quietly. The path and the three sizes are read strictly, so a
    // missing width still throws.
    const std::shared_ptr<Texture> texture = FindShadowTexture(LevelData::String(entry, "path"));
    GameWorldUtils::SetShadowMap(texture, LevelData::Real(entry, "width"), LevelData::Real(entry, "height"),
                                 LevelData::Real(entry, "offset"));
}

Json SegmentsToJson(const Node& root) {
    Json entries = Json::array();
    for (Node& segment : root.children()) {
        // The reader takes only an integer here. Segments built from a document stand at whole z
        // values, so the cast drops nothing from them.
        entries.push_back({{"path", segment.name()},
                           {"posZ", static_cast<int>(segment.localPosition().z)},
                           {"length", GameWorldUtils::CalcMapSegmentLength(segment)}});
    }
    return entries;
}

Json ElementsToJson(Node& root) {
    std::vector<MapElement*> elements = root.AllBelow<MapElement>();
    // Rising z is the order that ActivateNextElement needs when the document is read back. Ties go
    // by x, then y, and full ties keep the order in which they were found.
    std::ranges::stable_sort(elements, {}, [](const MapElement* element) {
        const Vec3 position = element->node().localPosition();
        return std::tuple(position.z, position.x, position.y);
    });
    Json entries = Json::array();
    for (const MapElement* element : elements) entries.push_back(element->ToJson());
    return entries;
}

}  // namespace

void GameWorldMap::Serialize(std::string_view levelResPath, bool needShadowMap) {
    Within([&] { return levelResPath; },
           [&] { SerializeDocument(ParseJson(Resources::Read(levelResPath, ".json")), needShadowMap); });
}

void GameWorldMap::SerializeDocument(const Json& jsonData, bool needShadowMap) {
    if (LevelData::Array(jsonData, "MapSegments").empty()) throw Error("\"MapSegments\" is empty");
    ForEachEntry(jsonData, "MapSegments", BindTo(this, &GameWorldMap::BuildSegment));
    ForEachEntry(jsonData, "MapElements", BindTo(this, &GameWorldMap::BuildElement));
    if (needShadowMap && jsonData.contains("ShadowMap")) {
        Within([] { return "ShadowMap"; }, [&] { InstallShadowMap(jsonData["ShadowMap"]); });
    }
}

void GameWorldMap::BuildSegment(const Json& entry) {
    const std::string& path = LevelData::String(entry, "path");
    const auto posZ = static_cast<float>(LevelData::Integer(entry, "posZ"));
    const auto length = static_cast<float>(LevelData::Integer(entry, "length"));
    // The ring could never be laid far enough with such a piece.
    if (length <= 0) throw Error("\"length\" must be above 0, not {}", length);

    Node& segment = Templates::Instantiate(path, &mapSegmentsNode());
    segment.setName(path);  // The writer takes it from there.
    segment.setLocalPosition({0, 0, posZ});
    mMapSegmentBuffer.push_back({length, segment});
    // Both values take the end of the entry just read, not the furthest one, so segments must be
    // listed by rising z. A last entry with posZ 40 and length 20 sets both to 60.
    mCycleMapFillLength = mMapLength = posZ + length;
}

void GameWorldMap::BuildElement(const Json& entry) {
    const std::string& path = LevelData::String(entry, "path");
    auto& element = Templates::Instantiate(path, &mapElementsNode()).Get<MapElement>();
    // The folder is cut off because RaisedToJson puts it in front of the name again when the path
    // is written.
    if (const std::string_view folder = element.resPathPrefix(); path.starts_with(folder)) {
        element.node().setName(path.substr(folder.size()));
    }
    element.Serialize(entry);
    mMapElements.emplace_back(element);
    // This needs the position that Serialize has just set. The nearest of several finish lines
    // wins: with lines at z 300 and 500 the race ends at 301.
    if (element.type() == MapElementType::Terminal) {
        mLength = std::min(mLength, element.node().localPosition().z + kFinishMarginMetres);
    }
}

// It shows the scene as it stands, so elements already removed behind the player are left out and
// road pieces appear where the ring has moved them.
Json GameWorldMap::ToJson() {
    return {{"MapSegments", SegmentsToJson(mapSegmentsNode())}, {"MapElements", ElementsToJson(mapElementsNode())}};
}

}  // namespace rumble
