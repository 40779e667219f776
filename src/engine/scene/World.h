#pragma once

#include "engine/scene/Node.h"

namespace rumble {

/// The top level of the tree, and the scenes that fill it.
class World {
public:
    static Owned<Node> topLevel();
    /// The first active node of that name; nodes kept across scenes come last.
    static Node* FindActive(std::string_view name);

    /// At the end of the frame, replaces every node that is not kept by those of "Scenes/`name`".
    static void LoadScene(std::string name);
    /// At the end of the frame, adds a scene's nodes to the present ones.
    static void AddScene(std::string name);

    // For the host.
    static void EndFrame();
    static void ChangeFocus(bool focused);
    static void Shutdown();

private:
    friend class Component;
    friend class Node;

    static Node::List& topLevelList();
    static void AtFrameEnd(Callback destruction);
    /// Keeps a dead object's memory until the frame's end, since its code may still be running.
    static void Bury(std::unique_ptr<Object> dead);
};

}  // namespace rumble
