#pragma once

#include "engine/core/JsonDocument.h"
#include "engine/scene/Templates.h"

#include <span>

namespace rumble {

/// A node of a template, with everything nested already merged in: ready to be copied many times.
class Blueprint {
public:
    using Makers = std::map<std::string, Templates::ComponentMaker, std::less<>>;

    Blueprint(const Json& description, const Makers& makers);

    /// Builds the trees whole, then runs their creation steps unless they are to stay `dormant`.
    /// A failure leaves nothing behind.
    static std::vector<Node*> Build(std::span<const Blueprint> roots, Node* parent, bool dormant = false);

    void Read(Fields& fields);

private:
    struct ComponentPlan {
        std::string key;
        Templates::ComponentMaker make;
        bool enabled;
        Json fields;
    };

    using Unread = std::vector<std::pair<Component*, const ComponentPlan*>>;

    void PlanComponent(const std::string& key, Json fields, const Makers& makers);
    Node& BuildNode(Node* parent, Unread& unread) const;

    std::string mName;
    bool mActive = true;
    int mLayer = 0;
    Placement mPlacement;
    std::vector<ComponentPlan> mComponents;
    std::vector<Blueprint> mChildren;
};

/// Whether a key of a node's description names a component.
inline bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

}  // namespace rumble
