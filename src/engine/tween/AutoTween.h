#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace rumble {

/// The fields that a template's tweens share. By default they loop back and forth for ever, in-out sine.
struct TweenTiming {
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::inOutSine;
    int loops = Tween::kForever;
    Tween::Loop loop = Tween::Loop::backAndForth;
    bool realTime = false;

    void Read(Fields& fields);
    Tween Apply(Tween tween) const;
};

/// A tween written in a template, which plays from the component's start: a bob, a spin, a pulse.
/// One of "move" and "rotate" (both relative), "scale" and "opacity" says what it does.
class AutoTween final : public Component {
public:
    void Read(Fields& fields) override;

private:
    void OnStart() override;
    void OnDestroy() override { mTween.Kill(); }
    Tween Begin();

    std::optional<Vec3> mMove;
    std::optional<Vec3> mRotate;
    std::optional<Vec3> mScale;
    std::optional<float> mOpacity;
    TweenTiming mTiming;
    Tween mTween;
};

}  // namespace rumble
