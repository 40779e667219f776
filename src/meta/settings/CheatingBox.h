#pragma once

#include "engine/scene/Child.h"

namespace rumble {

class Text;

/// The testers' panel: it credits currency and moves the level counter.
class CheatingBox final : public Component {
public:
    static void Create();

private:
    void OnCreate() override;
    void Wire(std::string_view button, Callback action);
    void RefreshLevel();
    void OnClickNextLevel();
    void OnClickPreLevel();
    void OnClickClose();

    Child<Text> cclevel_Text{this, "level"};

    /// The home page behind was built for another level.
    bool mNeedReloadScene = false;
};

}  // namespace rumble
