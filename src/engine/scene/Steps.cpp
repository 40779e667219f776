/*
 * Starts components, then calls their recurring steps. An enlisted component waits in one list
 * until RunStarts calls its OnStart and files it under each step that it needs. The other three
 * calls each walk one of those lists.
 */
#include "engine/scene/Steps.h"

#include "engine/core/Run.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace rumble {
namespace {

using Components = std::vector<Ref<Component>>;

struct Lists {
    Components starting;
    Components physicsStep;
    Components frame;
    Components lateFrame;
};

PerRun<Lists> sLists;

/// Only `RunStarts` adds to these lists, so a step cannot disturb the walk.
void RunAll(Components& list, void (Component::*step)()) {
    std::erase_if(list, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& entry : list) {
        // An earlier step of this walk may have ended this component. One that is not live is
        // passed over but stays listed.
        if (Component* component = entry.get(); component && component->live()) {
            Guard(*component, [&] { (component->*step)(); });
        }
    }
}

}  // namespace

void Steps::Enlist(Component& component) { sLists->starting.emplace_back(component); }

void Steps::RunStarts() {
    Lists& lists = *sLists;
    // OnStart may enlist further components, which then start within this same call.
    while (!lists.starting.empty()) {
        for (const Ref<Component>& component : std::exchange(lists.starting, {})) {
            // A component enlisted twice starts once. One that is not live is dropped unmarked, so
            // enlisting it again can still start it.
            if (!component || !component->live() || std::exchange(component->mStarted, true)) continue;
            if (component->mNeeds.physicsStep) lists.physicsStep.push_back(component);
            if (component->mNeeds.frame) lists.frame.push_back(component);
            if (component->mNeeds.lateFrame) lists.lateFrame.push_back(component);
            Guard(*component, [&] { component->OnStart(); });
        }
    }
}

void Steps::RunPhysicsSteps() { RunAll(sLists->physicsStep, &Component::OnPhysicsStep); }
void Steps::RunFrameSteps() { RunAll(sLists->frame, &Component::OnFrame); }
void Steps::RunLateSteps() { RunAll(sLists->lateFrame, &Component::OnLateFrame); }

}  // namespace rumble
