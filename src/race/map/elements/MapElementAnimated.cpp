/*
 * Places a prop from level data, shows or hides its first child, and launches it by playing the
 * path found below that child. Serialize must run before Launch, because it finds the child that
 * Launch uses. On entry the prop launches at once, starts a repeating camera check or does
 * nothing, as launchMode says.
 */
#include "race/map/elements/MapElementAnimated.h"

#include "engine/core/JsonDocument.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/PathTween.h"
#include "race/map/LevelData.h"

namespace rumble {

void MapElementAnimated::Read(Fields& fields) {
    fields("launchMode", launchMode);
    fields("initialVisible", initialVisible);
}

void MapElementAnimated::Serialize(const Json& jsonData) {
    using LevelData::Integer;
    ReadRaisedPosition(jsonData);
    node().setLocalEuler({Integer(jsonData, "rx"), Integer(jsonData, "ry"), Integer(jsonData, "rz")});
    if (node().children().empty()) throw Error("{} has no child to show", node().name());
    mRootNode = node().children()[0];
    mRootNode->setActive(initialVisible);
}

Json MapElementAnimated::ToJson() const {
    using LevelData::Degrees;
    const Vec3 angles = node().localEuler();
    Json entry = RaisedToJson();
    entry.update({{"rx", Degrees(angles.x)}, {"ry", Degrees(angles.y)}, {"rz", Degrees(angles.z)}});
    return entry;
}

void MapElementAnimated::Enter() {
    constexpr float kLaunchTestSeconds = 1;
    MapElement::Enter();
    if (launchMode == LaunchMode::immediate) Launch();
    // Without a main camera no check is started, and the prop then waits for a direct call to
    // Launch.
    if (launchMode == LaunchMode::offscreen && Camera::main()) {
        mCameraTrans = Camera::main()->node();
        CallEvery(kLaunchTestSeconds, kLaunchTestSeconds, &MapElementAnimated::OnLaunchTest);
    }
}

void MapElementAnimated::OnLaunchTest() {
    // With the prop at z 50, nothing happens while the camera's z is 50 or less; the first check
    // beyond that launches it.
    if (mCameraTrans->position().z <= node().position().z) return;
    CancelCall(&MapElementAnimated::OnLaunchTest);
    Launch();
}

void MapElementAnimated::Launch() {
    mRootNode->setActive(true);
    if (auto* path = mRootNode->FindBelow<PathTween>()) path->Play();
}

}  // namespace rumble
