#pragma once

#include "engine/tween/AutoTween.h"

namespace rumble {

/// Carries its node along a smooth curve through "points", offsets from where it stands, once code says so.
class PathTween final : public Component {
public:
    void Read(Fields& fields) override;
    void Play();

private:
    Vec3 OffsetAt(float progress) const;

    std::vector<Vec3> mPoints;
    bool mFacesForward = true;
    TweenTiming mTiming{.ease = Ease::linear, .loops = 1, .loop = Tween::Loop::restart};
    Tween mTween;
};

}  // namespace rumble
