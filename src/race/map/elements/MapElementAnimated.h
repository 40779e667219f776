#pragma once

#include "race/map/elements/MapElement.h"

namespace rumble {

/// A prop that travels along its path once launched. Its first child is what shows and moves.
class MapElementAnimated final : public MapElement {
public:
    /// On being entered, once the camera has passed it, or never.
    enum class LaunchMode { immediate, offscreen, none };

    LaunchMode launchMode = LaunchMode::offscreen;
    bool initialVisible = false;

    MapElementType type() const override { return MapElementType::Animated; }
    std::string_view resPathPrefix() const override { return "Entities/MapElement/Animated/"; }
    float refz() const override { return kNeverPassedZ; }
    void Read(Fields& fields) override;
    void Enter() override;
    void Serialize(const Json& jsonData) override;
    Json ToJson() const override;

    void Launch();

private:
    void OnLaunchTest();

    Ref<Node> mCameraTrans;
    Ref<Node> mRootNode;
};

}  // namespace rumble
