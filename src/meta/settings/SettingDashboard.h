#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Image;
struct PointerEvent;

/// The switches for vibration, music and sound, and the steering slider. It works while the clock stands.
class SettingDashboard final : public Component {
public:
    class FunctionSwitch;

    static SettingDashboard& Create(Node& parent);

private:
    void OnCreate() override;
    void AddSwitch(std::string_view nodeName, bool isOpened, void (*apply)(bool isOpened));
    void InitSlider();
    void OnTouchSensitivityBegin(const PointerEvent& event);
    void OnDragSensitivity(const PointerEvent& event);
    void OnTouchSensitivityEnd(const PointerEvent& event);
    void TintTrack(const Color& color);

    Child<Image> ccsensitivity_Image{this, "sensitivity"};
    Child<Node> ccsensitivityDot{this, "sensitivityDot"};
};

/// An on/off switch: the knob "dot" on the track "switchBg".
class SettingDashboard::FunctionSwitch final : public Component {
public:
    bool isOpened() const { return mIsOpened; }
    /// At once, and without raising `onClick`.
    void setIsOpened(bool opened);

    /// After each tap, with the new state.
    Event<bool> onClick;

private:
    void OnCreate() override;
    void OnTouchSwitchBegin(const PointerEvent&);
    void OnTouchSwitchEnd(const PointerEvent&);
    void OnClickSwitch(const PointerEvent&);
    void Slide();
    float knobX() const;
    Color trackColor() const;

    Child<Image> mSwitchBackground{this, "switchBg"};
    Child<Image> mDot{this, "dot"};
    bool mIsOpened = false;
};

}  // namespace rumble
