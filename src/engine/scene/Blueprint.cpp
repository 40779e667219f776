/*
 * Parses a node description once into a tree of plans, then stamps out nodes from it. Building
 * takes three passes: create all nodes and components, read the components' fields, and refresh
 * activity. The order matters because fields may refer to nodes anywhere in the new trees.
 */
#include "engine/scene/Blueprint.h"

#include "engine/scene/Fields.h"

namespace rumble {

Blueprint::Blueprint(const Json& description, const Makers& makers) {
    const auto parse = [&] {
        Json own = Json::object();
        for (const auto& [key, value] : description.items()) {
            if (key == "children") {
                for (const Json& child : value) mChildren.emplace_back(child, makers);
            } else if (IsComponentKey(key)) {
                PlanComponent(key, value, makers);
            } else {
                own[key] = value;
            }
        }
        // Only the node's own fields are left here, so a misspelt one is rejected as unknown.
        Fields::ReadObject(own, *this);
    };
    Within([&] { return description.value("name", "?"); }, parse);
}

void Blueprint::Read(Fields& fields) {
    fields("name", mName);
    fields("active", mActive);
    fields("position", mPlacement.position);
    fields("rotation", mPlacement.rotation);
    fields("scale", mPlacement.scale);
    if (std::string layer; fields("layer", layer)) mLayer = Layers::Named(layer);
}

void Blueprint::PlanComponent(const std::string& key, Json fields, const Makers& makers) {
    // Text after a space only tells components of one kind apart: "Foo 2" is made by the maker of
    // "Foo". Without a space the whole key is used.
    const auto maker = makers.find(key.substr(0, key.find(' ')));
    if (maker == makers.end()) throw Error("unknown component \"{}\"", key);
    const bool enabled = fields.value("enabled", true);
    // Taken out because the component's own reading would reject it as an unknown field.
    fields.erase("enabled");
    mComponents.push_back({key, maker->second, enabled, std::move(fields)});
}

std::vector<Node*> Blueprint::Build(std::span<const Blueprint> roots, Node* parent, bool dormant) {
    std::vector<Node*> nodes;
    Unread unread;
    for (const Blueprint& root : roots) nodes.push_back(&root.BuildNode(parent, unread));
    try {
        for (const auto& entry : unread) {
            Component& component = *entry.first;
            Within([&] { return component.node().path() + ": " + entry.second->key; },
                   [&] { Fields::ReadObject(entry.second->fields, component, &component.node()); });
        }
    } catch (...) {
        // Destroys the roots at once, so that a failed read leaves no half-read tree, then passes
        // the error on.
        for (Node* node : nodes) node->DestroyNow();
        throw;
    }
    if (!dormant) Node::RefreshActivity(nodes);
    return nodes;
}

Node& Blueprint::BuildNode(Node* parent, Unread& unread) const {
    Node& node = Node::CreateDormant(mName, parent);
    node.mActive = mActive;
    node.mLayer = mLayer;
    node.mLocal = mPlacement;
    for (const ComponentPlan& plan : mComponents) {
        Component& component = plan.make(node);
        component.setEnabled(plan.enabled);
        // Holds pointers into this blueprint's plans, valid for as long as the build runs. A
        // node's components come before those of its children.
        unread.emplace_back(&component, &plan);
    }
    for (const Blueprint& child : mChildren) child.BuildNode(&node, unread);
    return node;
}

}  // namespace rumble
