#pragma once

#include "engine/ui/Pointer.h"
#include "framework/ui/UiHooks.h"

namespace rumble {

class Group;

/// The game's one button. It dims under the finger and clicks when the finger lifts from it;
/// disabled, it is half faded. One that offers an advert reports each time that it is shown.
class CustomButton final : public Component, public PointerHandler {
public:
    /// Reports this placement in a moment, even if the button has reported another.
    void SetAdsTag(eAdsTag adsTag);

    void Read(Fields& fields) override;

    Event<> onClick;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override { Touch(); }
    void OnDrag(const PointerEvent& event) override { IsInButton(event) ? Touch() : Untouch(); }
    void OnPointerUp(const PointerEvent&) override;

    static bool IsInButton(const PointerEvent& event);
    Group& group() const;
    void Touch();
    void Untouch();
    void Rest(float opacity);

    /// The first placement is "none".
    eAdsTag mAdTrack{};
    /// Real seconds until the report; empty once it is made.
    std::optional<float> mDelayTrackAd;
    bool mNeedClickUpSound = true;
    bool mTouched = false;
};

}  // namespace rumble
