#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

/// Trees of nodes written as JSON. A ".prefab" holds one node, a ".scene" a list of them:
///
///     { "name": "get", "active": true, "layer": "UI", "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": 1,
///       "Image": { "sprite": "card" },          a capital letter makes it a component, with its fields
///       "use": "UI/Styles/Button",              starts from another template or a model; "path#node" takes one node
///       "override": { "face/label": { … } },    changes descendants by name, or removes them with null
///       "children": [ … ] }                     follow those that "use" brought
///
/// A component's fields are merged over those from "use", and null removes it. Every component
/// takes "enabled". For a second one of a kind, add a suffix to its key: "AutoTween 2".
namespace rumble::Templates {

/// A copy of the template, named after its file and placed relative to `parent` as the file says.
/// A model's path will do too.
Node& Instantiate(std::string_view path, Node* parent = nullptr);
void InstantiateScene(std::string_view path);

bool Exists(std::string_view path);
/// Parses a template and loads all that it uses, so that its first copy costs no more than the next.
void Preload(std::string_view path);

/// The templates that a run has read, with all that they use merged in.
struct Parsed;
std::shared_ptr<Parsed> parsed();
/// Lets this run start from what another read from the same files, which it then reads no more, and adds to.
/// What the templates use, and what their components load, is still loaded by this run.
void Reuse(std::shared_ptr<Parsed> parsed);

using ComponentMaker = Component& (*)(Node&);
void Register(std::string_view name, ComponentMaker make);

/// Lets templates use a kind of component, under its class's name.
template <class T>
void Register() {
    Register(TypeName<T>(), [](Node& node) -> Component& { return node.Add<T>(); });
}

/// Lets templates use another kind of file; `describe` gives its tree in the form above.
void RegisterImporter(std::string extension, Json (*describe)(std::string_view path));

}  // namespace rumble::Templates
