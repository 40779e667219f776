#pragma once

#include "engine/scene/Node.h"

/// How scripts name nodes: names joined by "/", each at any depth below the one before.
namespace rumble::NodePaths {

/// Active and, for a node of the interface, neither faded, scaled nor moved out of sight.
bool IsVisible(const Node& node);

/// Of several matches, a visible one; null when there is none at all.
Node* Find(std::string_view path);

/// How many nodes there are.
int Count();

}  // namespace rumble::NodePaths
