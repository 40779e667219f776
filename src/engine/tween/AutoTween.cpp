/*
 * Reads tween settings from a template and plays the tween that they describe. Read insists on a
 * single kind of change, on which Begin relies when OnStart calls it.
 */
#include "engine/tween/AutoTween.h"

#include "engine/scene/Fields.h"

namespace rumble {

void TweenTiming::Read(Fields& fields) {
    fields("seconds", seconds);
    fields("delay", delay);
    fields("ease", ease);
    fields("loops", loops);
    fields("loop", loop);
    fields("realTime", realTime);
}

Tween TweenTiming::Apply(Tween tween) const {
    // The returned handle can be ignored, since the setting is written to the track that all
    // copies of the handle share.
    if (realTime) tween.OnRealTime();
    return tween.With(ease).After(delay).Looping(loops, loop);
}

void AutoTween::Read(Fields& fields) {
    const int changes =
        fields("move", mMove) + fields("rotate", mRotate) + fields("scale", mScale) + fields("opacity", mOpacity);
    if (changes != 1) throw Error("needs exactly one of move, rotate, scale and opacity");
    mTiming.Read(fields);
}

void AutoTween::OnStart() { mTween = mTiming.Apply(Begin()); }

Tween AutoTween::Begin() {
    if (mMove) return Tween::MoveLocal(node(), *mMove, mTiming.seconds).Relative();
    if (mRotate) return Tween::RotateLocal(node(), *mRotate, mTiming.seconds).Relative();
    // Unlike the two above, this goes to the given scale itself and does not add to the present
    // one.
    if (mScale) return Tween::Scale(node(), *mScale, mTiming.seconds);
    auto& faded = node().Get<Fadeable>();
    // The faded object is the target, so the tween stops if that object is destroyed.
    return Tween::Value(
        &dynamic_cast<Object&>(faded), [&faded] { return faded.opacity(); },
        [&faded](float value) { faded.setOpacity(value); }, mOpacity.value(), mTiming.seconds);
}

}  // namespace rumble
