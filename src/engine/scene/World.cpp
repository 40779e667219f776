/*
 * Holds the top-level nodes of a run and puts off changes that are unsafe in mid-frame.
 * Destructions, scene requests and dead objects are queued in State, and EndFrame works through
 * them in a fixed order. Focus and quit notices go to live components across the whole tree.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Templates.h"

namespace rumble {
namespace {

struct SceneRequest {
    std::string name;
    bool replaces;
};

struct State {
    std::vector<std::unique_ptr<Node>> topLevel;
    std::vector<Callback> destructions;
    std::vector<SceneRequest> sceneRequests;
    std::vector<std::unique_ptr<Object>> buried;
};

PerRun<State> sState;

void CarryOutDestructions() {
    // A destruction step may ask for more.
    while (!sState->destructions.empty()) {
        // The queue is emptied before its callbacks run, so they can add to it without disturbing
        // this walk.
        for (const Callback& destroy : std::exchange(sState->destructions, {})) destroy();
    }
}

void DestroyTopLevel(bool kept) {
    for (const Ref<Node>& node : World::topLevel().refs()) {
        // Destroying one node may have destroyed a later one, whose reference is then null.
        if (node && node->keptAcrossScenes() == kept) node->DestroyNow();
    }
}

void CarryOut(const SceneRequest& request) {
    try {
        // Requests run in the order in which they were made: adding B and then loading A leaves
        // only A and the kept nodes, while loading A and then adding B leaves both.
        if (request.replaces) DestroyTopLevel(false);
        Templates::InstantiateScene("Scenes/" + request.name);
    } catch (const std::exception& failure) {
        // Without its scene the game could only show an empty screen.
        Log::Error("cannot load the scene {}: {}", request.name, failure.what());
        Run::Quit(EXIT_FAILURE);
    }
}

template <class Notice>
void TellLiveComponents(Notice notice) {
    // Gathered beforehand, because a notice may change the tree. Each component is checked again
    // before its turn.
    std::vector<Ref<Component>> all;
    for (Node& root : World::topLevel()) {
        for (Component* component : root.AllBelow<Component>()) all.emplace_back(component);
    }
    for (const Ref<Component>& component : all) {
        if (component && component->live()) Guard(*component, [&] { notice(*component); });
    }
}

Node* FindActiveAt(Node& node, std::string_view name) {
    // An inactive node hides its whole subtree. The search goes down each branch before the next
    // one, unlike the lookup in templates.
    if (!node.active()) return nullptr;
    if (node.name() == name) return &node;
    for (Node& child : node.children()) {
        if (Node* found = FindActiveAt(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Owned<Node> World::topLevel() { return Owned(sState->topLevel); }
Node::List& World::topLevelList() { return sState->topLevel; }

Node* World::FindActive(std::string_view name) {
    for (const bool kept : {false, true}) {
        for (Node& root : topLevel()) {
            if (Node* found = root.keptAcrossScenes() == kept ? FindActiveAt(root, name) : nullptr) return found;
        }
    }
    return nullptr;
}

void World::LoadScene(std::string name) { sState->sceneRequests.push_back({std::move(name), true}); }
void World::AddScene(std::string name) { sState->sceneRequests.push_back({std::move(name), false}); }
void World::AtFrameEnd(Callback destruction) { sState->destructions.push_back(std::move(destruction)); }
void World::Bury(std::unique_ptr<Object> dead) { sState->buried.push_back(std::move(dead)); }

void World::EndFrame() {
    CarryOutDestructions();
    // A request made while a scene is being loaded waits for the next frame's end.
    for (const SceneRequest& request : std::exchange(sState->sceneRequests, {})) CarryOut(request);
    // Loading may have asked for destructions of its own. The buried objects are freed after them,
    // as the last use of their memory may be there.
    CarryOutDestructions();
    sState->buried.clear();
}

void World::ChangeFocus(bool focused) {
    TellLiveComponents([focused](Component& component) { component.OnFocus(focused); });
}

void World::Shutdown() {
    TellLiveComponents([](Component& component) { component.OnQuit(); });
    // The kept nodes serve the others, so they go last.
    while (!topLevel().empty()) {
        DestroyTopLevel(false);
        DestroyTopLevel(true);
    }
    sState->buried.clear();
}

}  // namespace rumble
