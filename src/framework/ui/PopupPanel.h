#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/UiHooks.h"

namespace rumble {

/// The base of every modal panel: one entrance, which plays while the clock stands, and one way out.
class PopupPanel : public Component {
public:
    /// Destroys the panel, then raises `onClose`. A second call does nothing.
    void Close();

    Event<> onClose;

protected:
    /// Plays the entrance.
    void OnCreate() override;
    /// Plays it again, for a panel that comes back after another has covered it.
    void PlayEntrance();

    /// The parts that pop in one after the other.
    virtual std::vector<Node*> popupTransforms() const { return {}; }

private:
    bool mClosed = false;
};

}  // namespace rumble
