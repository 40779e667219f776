#pragma once

#include "engine/core/files/Files.h"
#include "engine/scene/Component.h"

namespace rumble {

class Texture;

/// Plays a local .mp4 into a texture: silently, in a loop, on real time. A thread of its own opens and
/// decodes the file, so no frame waits for it. A missing or broken file leaves the texture clear, with a warning.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Play(const FilePath& file, std::shared_ptr<Texture> target);
    void Stop();
    bool playing() const { return mReel != nullptr; }

private:
    class Reel;

    void OnFrame() override;
    void ShowDueFrame();
    void ClearTarget();

    std::unique_ptr<Reel> mReel;
    std::shared_ptr<Texture> mTarget;
    double mSecondsToNextFrame = 0;
};

}  // namespace rumble
