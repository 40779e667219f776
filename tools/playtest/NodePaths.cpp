#include "playtest/NodePaths.h"

#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/graphics/Graphic.h"

namespace rumble::NodePaths {
namespace {

void Collect(Owned<Node> nodes, std::span<const std::string_view> names, std::vector<Node*>& matches) {
    for (Node& node : nodes) {
        if (node.name() == names.front()) {
            names.size() == 1 ? matches.push_back(&node) : Collect(node.children(), names.subspan(1), matches);
        }
        Collect(node.children(), names, matches);
    }
}

/// A clear graphic may still be a touch surface, or a holder of others.
bool IsClear(const Node& node) {
    const auto* graphic = node.Find<Graphic>();
    return graphic && graphic->opacity() <= 0 && node.children().empty() && !node.Find<PointerHandler>();
}

}  // namespace

bool IsVisible(const Node& node) {
    return node.Find<Rect>() ? Canvas::IsVisible(node) && !IsClear(node) : node.activeInTree();
}

Node* Find(std::string_view path) {
    std::vector<Node*> matches;
    Collect(World::topLevel(), Split(path, "/"), matches);
    // Later nodes are drawn on top, so the last visible match is the one that a player would mean.
    const auto visible =
        std::find_if(matches.rbegin(), matches.rend(), [](const Node* node) { return IsVisible(*node); });
    return visible != matches.rend() ? *visible : matches.empty() ? nullptr : matches.front();
}

int Count() {
    int count = 0;
    for (Node& root : World::topLevel()) root.Walk([&](const Node&) { ++count; });
    return count;
}

}  // namespace rumble::NodePaths
