/*
 * Fades the loading image, and the emblem if there is one, on real time, so a stopped game clock
 * cannot hold up a switch.
 */
#include "framework/scene/LoadingSceneFade.h"

namespace rumble {

void LoadingSceneFade::Read(Fields& fields) {
    fields("image", mImage);
    fields("emblem", mEmblem);
}

void LoadingSceneFade::FadeTo(float opacity, Callback done) {
    constexpr float kSeconds = 0.3f;
    if (mEmblem) Tween::Fade(*mEmblem, opacity, kSeconds).OnRealTime();
    // Only this fade carries `done`, since the emblem may be missing.
    Tween::Fade(*mImage, opacity, kSeconds).OnRealTime().Then(std::move(done));
}

}  // namespace rumble
