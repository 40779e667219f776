/*
 * Keeps the scene's tree: who owns each node, which nodes are active, how they are destroyed and
 * where they are in the world. A node sits in its parent's list or in the world's top-level list,
 * and `siblings` picks that list from `mParent`, so the two must change together. Callbacks may
 * alter the tree, so most steps walk copied references and skip those that have gone null. A move
 * only marks placements as stale; the next read computes them.
 */
#include "engine/scene/Node.h"

#include "engine/core/Error.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace rumble {
namespace {

// The item must be in the list, as the result of the search is used unchecked. The others keep
// their order.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto at = std::ranges::find(list, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*at);
    list.erase(at);
    return owned;
}

// An earlier callback may destroy a later component, hence the test. `Guard` lets the rest hear of
// the change even if one throws.
void TellTreeChanged(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) Guard(*component, [&] { component->OnTreeChanged(); });
    }
}

/// A scale of 0 cannot be undone, so the axis keeps its own.
Vec3 DividedScale(const Vec3& scale, const Vec3& by) { return scale / glm::mix(by, kOne, glm::equal(by, kZero)); }

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = CreateDormant(std::move(name), parent);
    RefreshActivity({&node});
    return node;
}

Node& Node::CreateDormant(std::string name, Node* parent) {
    if (parent && !parent->alive()) throw Error(R"(cannot create "{}" under the destroyed "{}")", name, parent->name());
    std::unique_ptr<Node> node(new Node);
    node->mName = std::move(name);
    node->mParent = parent;
    // `siblings` reads `mParent`, so the parent must be set by now.
    List& siblings = node->siblings();
    return *siblings.emplace_back(std::move(node));
}

std::string Node::path() const { return mParent ? mParent->path() + "/" + mName : mName; }

// Only this node's components are told; children keep their own layers.
void Node::setLayer(int layer) {
    if (std::exchange(mLayer, layer) != layer) TellTreeChanged(components().refs());
}

void Node::setActive(bool active) {
    if (std::exchange(mActive, active) != active) RefreshActivity({this});
}

void Node::RefreshActivity(const std::vector<Node*>& roots) {
    // Every flag is right before any step runs, and the steps are free to change the tree.
    std::vector<Ref<Component>> changed;
    for (Node* root : roots) root->CollectActivityChanges(changed);
    // Components that activate first do so across all changed nodes before any other is refreshed,
    // not just within their own node.
    for (const bool first : {true, false}) {
        for (const Ref<Component>& component : changed) {
            if (component && component->mNeeds.activatesFirst == first) component->Refresh();
        }
    }
}

void Node::CollectActivityChanges(std::vector<Ref<Component>>& changed) {
    const bool activeInTree = mActive && !mDying && (!mParent || mParent->mActiveInTree);
    // The nodes below depend on this one only through this flag, so if it stays the same the walk
    // can stop. Switching off a node under an inactive parent thus changes nothing. The flag is
    // set before the children read it.
    if (std::exchange(mActiveInTree, activeInTree) == activeInTree) return;
    for (Component& component : components()) changed.emplace_back(component);
    for (Node& child : children()) child.CollectActivityChanges(changed);
}

void Node::Destroy() {
    World::AtFrameEnd(WhileAlive([this] { DestroyNow(); }));
}

void Node::DestroyAfter(float gameSeconds) {
    DelayedCalls::Add(*this, {}, gameSeconds, 0, [this] { Destroy(); });
}

// The order matters. `mDying` stops a nested call and makes the refresh treat the node as
// inactive. Components then finish while the whole subtree is still alive, and only afterwards
// does everything expire. The node leaves its list last and takes its children along, since it
// owns them.
void Node::DestroyNow() {
    if (mDying || !alive()) return;
    mDying = true;
    RefreshActivity({this});
    FinishComponents();
    Walk([](Node& node) {
        for (Component& component : node.components()) component.Expire();
        node.Expire();
    });
    World::Bury(Detach());
}

void Node::FinishComponents() {
    for (const Ref<Component>& component : components().refs()) {
        if (component) component->Finish();
    }
    for (const Ref<Node>& child : children().refs()) {
        // A callback may have moved the child elsewhere, in which case it no longer belongs to
        // this destruction.
        if (child && child->mParent == this) child->FinishComponents();
    }
}

void Node::setParent(Node* parent) {
    const Placement inWorld{position(), rotation(), worldScale()};
    if (!parent) return setParent(nullptr, inWorld);
    // A world scale of 6 under a parent scaled by 2 becomes 3; under a parent scaled by 0 it stays
    // 6.
    setParent(parent, {parent->PointToLocal(inWorld.position), glm::inverse(parent->rotation()) * inWorld.rotation,
                       DividedScale(inWorld.scale, parent->worldScale())});
}

void Node::setParent(Node* parent, const Placement& local) {
    // `IsWithin` is true for the node itself, so this refuses both itself and its descendants as a
    // parent, either of which would close a loop.
    if (!alive() || (parent && (!parent->alive() || parent->IsWithin(*this)))) {
        throw Error(R"(cannot move "{}" under "{}")", path(), parent ? parent->path() : "");
    }
    setLocal(local);
    if (parent == mParent) return;
    std::unique_ptr<Node> self = Detach();
    mParent = parent;
    siblings().push_back(std::move(self));
    // `setLocal` already marked the node as stale, but an `OnMoved` callback may have read the
    // placement since and cached it under the old parent.
    InvalidateWorld();
    const std::vector<Component*> moved = AllBelow<Component>(Among::all);
    TellTreeChanged({moved.begin(), moved.end()});
    // The new parent may differ in activity from the old one.
    RefreshActivity({this});
}

// The index counts the list without this node: in A, B, C, moving A to 1 gives B, A, C. A negative
// index means the first place.
void Node::setSiblingIndex(int index) {
    List& list = siblings();
    std::unique_ptr<Node> self = Extract(list, *this);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

Node::List& Node::siblings() const { return mParent ? mParent->mChildren : World::topLevelList(); }

std::unique_ptr<Node> Node::Detach() { return Extract(siblings(), *this); }

Node* Node::FindChild(std::string_view name) const {
    for (Node& child : children()) {
        if (child.mName == name) return &child;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    if (Node* child = FindChild(name)) return child;
    for (const Node& child : children()) {
        if (Node* deeper = child.FindDescendant(name)) return deeper;
    }
    return nullptr;
}

Node& Node::DirectChild(std::string_view name) const {
    Node* child = FindChild(name);
    if (!child) ThrowMissing("child", name);
    return *child;
}

Node& Node::Descendant(std::string_view name) const {
    Node* descendant = FindDescendant(name);
    if (!descendant) ThrowMissing("descendant", name);
    return *descendant;
}

void Node::ThrowMissing(std::string_view what, std::string_view name) const {
    throw Error(R"("{}" has no {} "{}")", path(), what, name);
}

void Node::Adopt(std::unique_ptr<Component> component, Component::Needs needs) {
    if (!alive()) throw Error("cannot add a component to the destroyed \"{}\"", mName);
    component->mNode = this;
    component->mNeeds = needs;
    // The component is in the list and knows its node before `Refresh` runs, so its callbacks can
    // already use both.
    mComponents.emplace_back(std::move(component))->Refresh();
}

void Node::Release(Component& component) { World::Bury(Extract(mComponents, component)); }

void Node::setLocal(const Placement& local) {
    mLocal = local;
    InvalidateWorld();
}

// The setters for single parts all end in `setLocal`, so none can miss marking the world placement
// as stale.
void Node::setLocalPosition(const Vec3& position) { setLocal({position, mLocal.rotation, mLocal.scale}); }
void Node::setLocalRotation(const Quat& rotation) {
    setLocal({mLocal.position, glm::normalize(rotation), mLocal.scale});
}
void Node::setLocalScale(const Vec3& scale) { setLocal({mLocal.position, mLocal.rotation, scale}); }
void Node::setPosition(const Vec3& position) { setLocalPosition(mParent ? mParent->PointToLocal(position) : position); }

// World rotation is parent times local, so the parent's inverse goes on the left. Under a parent
// turned 90 degrees about y, a wanted 120 about y leaves 30.
void Node::setRotation(const Quat& rotation) {
    setLocalRotation(mParent ? glm::inverse(mParent->rotation()) * rotation : rotation);
}

// Works from the full matrix, so skew from the nodes above is undone too. For an unrotated node at
// x = 10 with scale 2, the world x of 14 becomes 2.
Vec3 Node::PointToLocal(const Vec3& world) const {
    const glm::mat3 axes(matrix());
    return glm::determinant(axes) == 0 ? kZero : glm::inverse(axes) * (world - position());
}

void Node::ComputeWorld() const {
    mWorld = {mLocal.matrix(), mLocal.rotation, mLocal.scale};
    if (mParent) {
        // This call brings the parent up to date first, so a fresh node never has a stale one
        // above it. `InvalidateWorld` relies on that when it stops early.
        const WorldPlacement& above = mParent->world();
        mWorld = {above.matrix * mWorld.matrix, above.rotation * mWorld.rotation, above.scale * mWorld.scale};
    }
    mWorldIsStale = false;
}

void Node::InvalidateWorld() {
    // Below a stale node everything is stale already.
    if (std::exchange(mWorldIsStale, true)) return;
    // The list is walked directly, so `OnMoved` must not add or remove components of this node.
    for (Component& component : components()) component.OnMoved();
    for (Node& child : children()) child.InvalidateWorld();
}

}  // namespace rumble
