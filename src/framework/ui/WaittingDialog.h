#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Group;

/// A spinner over the whole screen, which takes every touch and survives scene loads.
class WaittingDialog final : public Component {
public:
    static void Show();
    static void Hide();

private:
    void OnCreate() override;

    Child<Group> mCanvasGroup{this};
};

}  // namespace rumble
