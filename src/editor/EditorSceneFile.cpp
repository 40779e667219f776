/*
 * Carries one level between its file and the editor's road. HandOver is static and parks the path
 * and the parsed level in per-run variables, where OpenHandedLevel finds them once a scene exists.
 * OnClickWrite takes the way back, from the map through LevelToWrite to the same path.
 */
#include "editor/EditorScene.h"
#include "engine/core/Error.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"
#include "framework/scene/GameWorldUtils.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Tips.h"
#include "race/map/GameWorldMap.h"
#include "race/map/LevelData.h"

namespace rumble {
namespace {

constexpr float kTipY = 380;
constexpr int kTipFontSize = 36;
constexpr float kTipSeconds = 4;

PerRun<std::optional<Json>> sLastLevelJsonData;
PerRun<FilePath> sLevelFile;

void Say(std::string_view text) { Tips::Show(text, kTipY, kTipFontSize, kTipSeconds); }

}  // namespace

void EditorScene::HandOver(const FilePath& file) {
    // Clearing first keeps an earlier level from being opened under a path that has no file yet.
    sLastLevelJsonData->reset();
    if (std::filesystem::exists(file)) sLastLevelJsonData->emplace(Files::ReadJson(file));
    *sLevelFile = file;
}

void EditorScene::SaveLevelData2Disk(const Json& levelData, const FilePath& diskPath) {
    Files::Replace(diskPath, LevelData::Text(levelData));
}

void EditorScene::OpenHandedLevel() {
    // Without a path there is nowhere to write, so the button goes too.
    ccwrite_CustomButton->node().setActive(!sLevelFile->empty());
    if (!sLastLevelJsonData->has_value()) return;
    Within([] { return sLevelFile->string() + " is no level"; },
           [&] { ccMapRoot_GameWorldMap->SerializeDocument(sLastLevelJsonData->value(), false); });
    mMapSegments = ccMapRoot_GameWorldMap->mapSegmentsNode().children().refs();
}

void EditorScene::OnClickWrite() {
    try {
        // The level is built in full before the file is touched, so a refusal by LevelToWrite
        // leaves the file as it was.
        SaveLevelData2Disk(LevelToWrite(), *sLevelFile);
        Say("Written to " + sLevelFile->filename().string());
    } catch (const Error& failure) {
        Say(fmt::format("Not written: {}", failure.what()));
    }
}

Json EditorScene::LevelToWrite() {
    if (mMapSegments.empty()) throw Error("a level needs at least one segment");
    // The race refuses such a piece, so the file would never open again.
    for (const Ref<Node>& segment : mMapSegments) {
        if (GameWorldUtils::CalcMapSegmentLength(*segment) <= 0) throw Error("{} has no length", segment->name());
    }
    Json level = ccMapRoot_GameWorldMap->ToJson();
    // The map's writer knows nothing of the baked shadows.
    const std::optional<Json>& opened = *sLastLevelJsonData;
    // They are copied from the level as it was opened. A level that started without a file has
    // none to copy.
    if (opened && opened->contains("ShadowMap")) level["ShadowMap"] = opened->at("ShadowMap");
    return level;
}

}  // namespace rumble
