#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace rumble {

class Fields;
class Node;

/// A piece of behaviour or data on a node. Override the steps that you need; the others cost nothing.
/// What a step throws is logged with the node's path, and the frame goes on.
class Component : public Object {
public:
    /// True for the engine's cameras, colliders, renderers and the like: they count as part of
    /// building a tree, so they are ready when the first creation step of game code runs.
    static constexpr bool kActivatesFirst = false;

    Node& node() const { return *mNode; }

    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    /// Enabled, and on a node that is active with all its ancestors.
    bool live() const { return mLive; }

    /// Destroys this component alone, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Takes the values that a template gives, once its whole tree exists.
    virtual void Read(Fields&) {}

    /// Calls a method of this component, or a lambda, after `seconds` of game time.
    template <class Function>
    void CallAfter(float seconds, Function function) {
        const FunctionId id(function);
        Schedule(seconds, 0, false, id, BindTo(this, std::move(function)));
    }

    /// Calls it every `interval` seconds of game time, the first time after `delay`.
    template <class Function>
    void CallEvery(float interval, float delay, Function function) {
        const FunctionId id(function);
        Schedule(delay, interval, false, id, BindTo(this, std::move(function)));
    }

    /// The same in real time, which runs on while the game is paused or slowed: for what shows the clock on the wall.
    template <class Function>
    void CallEveryInRealTime(float interval, float delay, Function function) {
        const FunctionId id(function);
        Schedule(delay, interval, true, id, BindTo(this, std::move(function)));
    }

    template <class Method>
    void CancelCall(Method method) {
        Unschedule(FunctionId(method));
    }
    void CancelCalls();

    /// Runs a routine up to its first wait. It ends with this component, or when the node is deactivated.
    void StartRoutine(Routine routine);
    void StopRoutines();

    // The steps. They are public here only so that `Node::Add` can see which of them a class overrides.

    /// Once, as soon as the node is active, even if this component is disabled.
    virtual void OnCreate() {}
    /// Each time this component becomes `live`, and each time that ends.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Once, before the first of the three steps below.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After the frame's tweens and animation.
    virtual void OnLateFrame() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    /// When the run ends, before anything is destroyed.
    virtual void OnQuit() {}

    /// The node's world placement has changed. Comes once, and again only after that placement has
    /// been read. It must not change the tree.
    virtual void OnMoved() {}
    /// The node or one of its ancestors has a new parent, or the node has a new layer.
    virtual void OnTreeChanged() {}

private:
    friend class Node;
    friend class Steps;

    /// What a class's overrides ask of the engine.
    struct Needs {
        bool activatesFirst = false;
        bool physicsStep = false;
        bool frame = false;
        bool lateFrame = false;
    };

    template <class T>
    static constexpr Needs NeedsOf() {
        // An override has its own class's type, or is private; either way the conversion fails.
        using Inherited = void (Component::*)();
        return {T::kActivatesFirst, !requires {Inherited{&T::OnPhysicsStep};
    }
    , !requires { Inherited{&T::OnFrame}; }
    , !requires { Inherited{&T::OnLateFrame}; }
};
}  // namespace rumble

void Schedule(float delay, float interval, bool realTime, FunctionId id, Callback call);
void Unschedule(FunctionId id);
void Refresh();
void Finish();

Node* mNode = nullptr;
Needs mNeeds;
bool mEnabled = true;
bool mLive = false;
bool mCreated = false;
bool mStarted = false;
bool mFinished = false;
bool mHasRoutines = false;
}
;

}  // namespace rumble
