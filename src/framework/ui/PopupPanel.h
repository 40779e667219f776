#pragma once

#include "engine/scene/Child.h"
#include "framework/ui/UiHooks.h"

namespace rumble {

/// The base of every modal panel: one entrance, which plays while the clock stands, and one way out.
class PopupPanel : public Component {
public:
    /// Whether an open panel lies over this node of the interface: one that does not hold it.
    static bool Covers(const Node& node);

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

/// Lifts a button above the backdrops around it, as the tutorial does for the one that its finger points at. The
/// button lies at that order only while the hint is shown and no panel covers it, since a panel covers all below it;
/// it goes back down for good once the hint is gone.
class RaisedButton final : public Component {
public:
    static void Raise(Node& button, int order, Node& hint);

    RaisedButton(Node& hint, bool ownsCanvas) : mHint(hint), mOwnsCanvas(ownsCanvas) {}

private:
    void OnActivate() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Node> mHint;
    bool mOwnsCanvas = false;
};

}  // namespace rumble
