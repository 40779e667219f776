#pragma once

namespace rumble {

class Component;

/// Runs the recurring steps of live components, in the order in which they started.
class Steps {
public:
    static void Enlist(Component& component);

    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunFrameSteps();
    static void RunLateSteps();
};

}  // namespace rumble
