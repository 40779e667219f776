#pragma once

#include "engine/ui/Group.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scene/LoadingScene.h"

namespace rumble {

/// A loading screen that fades one image in and out.
class LoadingSceneFade final : public LoadingScene {
public:
    void Read(Fields& fields) override;

private:
    void Enter(Callback done) override { FadeTo(1, std::move(done)); }
    void Exit(Callback done) override { FadeTo(0, std::move(done)); }
    void FadeTo(float opacity, Callback done);

    Ref<Image> mImage;
    /// What is drawn on the image, and fades with it.
    Ref<Group> mEmblem;
};

}  // namespace rumble
