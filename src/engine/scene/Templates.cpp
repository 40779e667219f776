/*
 * Turns JSON descriptions of node trees into nodes, in three stages. Describe reads a template or
 * model and merges in all that it uses, Parse makes blueprints of the result, and Build creates
 * nodes from those. Both the merged descriptions and the blueprints are cached in Parsed, which
 * runs can share, while makers and importers belong to one run. Makers and importers must
 * therefore be registered before the first template that needs them is built.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Format.h"
#include "engine/core/files/Resources.h"
#include "engine/scene/Blueprint.h"

namespace rumble::Templates {
namespace {

constexpr std::string_view kTemplateExtension = ".prefab";
constexpr std::string_view kSceneExtension = ".scene";
/// Deeper than any real nesting, so reaching it means that a template uses itself.
constexpr int kDeepestNesting = 16;

}  // namespace

struct Parsed {
    std::map<std::string, Json, std::less<>> descriptions;
    std::map<std::string, std::vector<Blueprint>, std::less<>> blueprints;
};

namespace {

struct Library {
    Blueprint::Makers makers;
    std::map<std::string, Json (*)(std::string_view)> importers;
    std::shared_ptr<Parsed> parsed = std::make_shared<Parsed>();
};

PerRun<Library> sLibrary;

void Apply(Json& node, const Json& changes, int depth);

/// The list that holds the node called `name`, and its index: the search order of `Node::FindDescendant`.
std::pair<Json*, size_t> Locate(Json& node, std::string_view name) {
    // Direct children are all compared before any of their subtrees is searched, so a child
    // "label" wins over a "label" inside an earlier sibling. The result is a list and an index,
    // not a node, so that the caller can also erase the entry. A null list means that nothing was
    // found.
    if (!node.contains("children")) return {};
    Json& children = node["children"];
    for (size_t index = 0; index < children.size(); ++index) {
        if (children[index].value("name", "") == name) return {&children, index};
    }
    for (Json& child : children) {
        if (const auto found = Locate(child, name); found.first) return found;
    }
    return {};
}

std::pair<Json*, size_t> LocatePath(Json& root, std::string_view path) {
    std::pair<Json*, size_t> found;
    for (const std::string_view name : Split(path, "/")) {
        // Each name is sought at any depth below the one before: "face/label" finds "face"
        // somewhere under the root, then "label" somewhere under that.
        found = Locate(found.first ? (*found.first)[found.second] : root, name);
        if (!found.first) throw Error("there is no node \"{}\"", path);
    }
    return found;
}

Json Expanded(const Json& description, int depth) {
    Json node = Json::object();
    Apply(node, description, depth);
    return node;
}

Json ReadDescription(std::string_view path, int depth) {
    // A template enters the cache only once it is fully expanded, so one that uses itself is read
    // again at each level until the depth reaches 17 and this throws.
    if (depth > kDeepestNesting) throw Error("{} uses itself", path);
    if (Resources::Exists(path, kTemplateExtension)) {
        const Json written = Files::ReadJson(Resources::FileOf(path, kTemplateExtension));
        return Within([&] { return path; }, [&] { return Expanded(written, depth + 1); });
    }
    // A template hides a model of the same path. Among importers, the first extension in sorted
    // order that has a file wins.
    for (const auto& [extension, describe] : sLibrary->importers) {
        if (Resources::Exists(path, extension)) return describe(path);
    }
    throw Error("there is no template or model \"{}\"", path);
}

const Json& Describe(std::string_view path, int depth) {
    if (const size_t mark = path.find('#'); mark != std::string_view::npos) {
        // Called for its effect: it puts the whole template in the cache, where the next statement
        // looks it up without a check.
        Describe(path.substr(0, mark), depth);
        const auto [list, index] =
            LocatePath(sLibrary->parsed->descriptions.find(path.substr(0, mark))->second, path.substr(mark + 1));
        return (*list)[index];
    }
    auto& descriptions = sLibrary->parsed->descriptions;
    if (const auto known = descriptions.find(path); known != descriptions.end()) return known->second;
    Json description = ReadDescription(path, depth);
    // The last part of the path replaces any name in the file: "UI/Styles/Button" becomes
    // "Button". A node taken with '#' keeps its own name.
    description["name"] = Split(path, "/").back();
    return descriptions[std::string(path)] = std::move(description);
}

void Use(Json& node, const std::string& path, int depth) {
    // A copy, because the cached description must not lose its name below.
    Json used = Describe(path, depth);
    // The node has a name already when an override applies "use" to an existing descendant.
    // Keeping it lets later paths still find that node.
    if (node.contains("name")) used.erase("name");
    Apply(node, used, depth);
}

void Override(Json& node, const Json& overrides, int depth) {
    for (const auto& [path, changes] : overrides.items()) {
        // Each path is looked up afresh, since an earlier null may have erased a sibling and
        // shifted the indices.
        const auto [list, index] = LocatePath(node, path);
        changes.is_null() ? list->erase(index) : Apply((*list)[index], changes, depth);
    }
}

void ApplyKey(Json& node, const std::string& key, const Json& value, int depth) {
    if (key == "children") {
        for (const Json& child : value) node["children"].push_back(Expanded(child, depth));
    } else if (value.is_null()) {
        node.erase(key);
    } else if (IsComponentKey(key)) {
        // Merges field by field: "sprite" changed over { "sprite": "card", "enabled": false }
        // leaves "enabled" as it was, and a null field is removed. Other keys, such as "position",
        // are replaced whole.
        node[key].merge_patch(value);
    } else {
        node[key] = value;
    }
}

void Apply(Json& node, const Json& changes, int depth) {
    if (!changes.is_object()) throw Error("a node must be an object, not {}", changes.dump());
    // The order matters. "use" supplies the base, "override" then edits it, and the node's own
    // keys come last and win. Overrides thus cannot reach the children listed beside them, which
    // are not there yet.
    if (changes.contains("use")) Use(node, changes["use"].get<std::string>(), depth);
    if (changes.contains("override")) Override(node, changes["override"], depth);
    for (const auto& [key, value] : changes.items()) {
        if (key != "use" && key != "override") ApplyKey(node, key, value, depth);
    }
}

std::vector<Blueprint> Parse(std::string_view path, std::string_view extension) {
    if (extension == kTemplateExtension) return {Blueprint(Describe(path, 0), sLibrary->makers)};
    std::vector<Blueprint> roots;
    for (const Json& root : Files::ReadJson(Resources::FileOf(path, extension))) {
        roots.emplace_back(Expanded(root, 0), sLibrary->makers);
    }
    return roots;
}

std::vector<Node*> Build(std::string_view path, std::string_view extension, Node* parent, bool dormant) {
    const std::string file = std::string(path).append(extension);
    return Within([&] { return std::string_view(file); },
                  [&] {
                      auto& parsed = sLibrary->parsed->blueprints;
                      // The key includes the extension, so a scene and a template of the same path
                      // stay apart. If Parse throws, nothing is stored and the next call tries
                      // again.
                      if (!parsed.contains(file)) parsed.emplace(file, Parse(path, extension));
                      return Blueprint::Build(parsed.at(file), parent, dormant);
                  });
}

}  // namespace

Node& Instantiate(std::string_view path, Node* parent) {
    return *Build(path, kTemplateExtension, parent, false).front();
}

void InstantiateScene(std::string_view path) { Build(path, kSceneExtension, nullptr, false); }

bool Exists(std::string_view path) {
    return Resources::Exists(path, kTemplateExtension) ||
           std::ranges::any_of(sLibrary->importers,
                               [&](const auto& entry) { return Resources::Exists(path, entry.first); });
}

// The dormant copy is destroyed at once, but what was parsed for it stays in the cache.
void Preload(std::string_view path) { Build(path, kTemplateExtension, nullptr, true).front()->DestroyNow(); }

std::shared_ptr<Parsed> parsed() { return sLibrary->parsed; }
void Reuse(std::shared_ptr<Parsed> parsed) { sLibrary->parsed = std::move(parsed); }

void Register(std::string_view name, ComponentMaker make) { sLibrary->makers[std::string(name)] = make; }

void RegisterImporter(std::string extension, Json (*describe)(std::string_view path)) {
    sLibrary->importers[std::move(extension)] = describe;
}

}  // namespace rumble::Templates
