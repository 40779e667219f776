#pragma once

#include "engine/core/Names.h"
#include "engine/core/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rumble {

/// A view of owned objects as references. The list must not change while it is walked.
template <class T>
class Owned {
    using List = std::vector<std::unique_ptr<T>>;

public:
    struct Iterator {
        typename List::const_iterator at;

        T& operator*() const { return **at; }
        void operator++() { ++at; }
        bool operator==(const Iterator&) const = default;
    };

    explicit Owned(const List& list) : mList(list) {}

    Iterator begin() const { return {mList.begin()}; }
    Iterator end() const { return {mList.end()}; }
    int size() const { return static_cast<int>(mList.size()); }
    bool empty() const { return mList.empty(); }
    T& operator[](int index) const { return *mList.at(index); }

    /// A copy to walk while the list changes.
    std::vector<Ref<T>> refs() const {
        std::vector<Ref<T>> refs;
        for (T& each : *this) refs.push_back(each);
        return refs;
    }

private:
    const List& mList;
};

/// A named place in the scene's tree. It owns its children and components; nothing else owns a node.
class Node final : public Object {
public:
    /// Whether a search also looks at inactive nodes.
    enum class Among { active, all };

    /// An empty node at its parent's origin, or at the top level.
    static Node& Create(std::string name, Node* parent = nullptr);

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    /// The names from the top level down to here, joined by "/".
    std::string path() const;

    int layer() const { return mLayer; }
    void setLayer(int layer);

    /// This node's own switch.
    bool active() const { return mActive; }
    void setActive(bool active);
    bool activeInTree() const { return mActiveInTree; }

    /// Destroys this node and all below it at the end of the frame; until then it is alive.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    /// Spares this top-level node when a scene replaces the others.
    void KeepAcrossScenes() { mKept = true; }
    bool keptAcrossScenes() const { return mKept; }

    /// Null at the top level.
    Node* parent() const { return mParent; }
    /// Keeps the world placement.
    void setParent(Node* parent);
    void setParent(Node* parent, const Placement& local);
    Owned<Node> children() const { return Owned(mChildren); }
    /// Moves this node among its siblings; an index past the end means the last.
    void setSiblingIndex(int index);
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;

    // Each `Find…` gives null for nothing; its twin without the prefix throws.

    Node* FindChild(std::string_view name) const;
    Node& DirectChild(std::string_view name) const;
    /// Looks at all direct children first, then below each of them in turn. Inactive nodes count.
    Node* FindDescendant(std::string_view name) const;
    Node& Descendant(std::string_view name) const;

    /// Visits this node and all below it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void Walk(Visitor&& visit, Among among = Among::all) {
        if (among == Among::active && !mActiveInTree) return;
        visit(*this);
        for (const auto& child : mChildren) child->Walk(visit, among);
    }

    /// On an active node the component's creation step runs before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Adopt(std::move(owned), Component::NeedsOf<T>());
        return component;
    }

    Owned<Component> components() const { return Owned(mComponents); }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* Find() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) ThrowMissing("component", TypeName<T>());
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Find<T>();
        return component ? *component : Add<T>();
    }

    /// The nearest `T` at or above this node.
    template <class T>
    T* FindAbove() const {
        T* component = Find<T>();
        return component || !mParent ? component : mParent->FindAbove<T>();
    }

    /// Every `T` at or below this node, parents first.
    template <class T>
    std::vector<T*> AllBelow(Among among = Among::active) {
        std::vector<T*> found;
        const auto gather = [&](const Node& node) {
            for (const auto& component : node.mComponents) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        };
        Walk(gather, among);
        return found;
    }

    template <class T>
    T* FindBelow(Among among = Among::active) {
        const std::vector<T*> found = AllBelow<T>(among);
        return found.empty() ? nullptr : found.front();
    }

    // Placement relative to the parent.

    const Placement& local() const { return mLocal; }
    void setLocal(const Placement& local);
    Vec3 localPosition() const { return mLocal.position; }
    void setLocalPosition(const Vec3& position);
    Quat localRotation() const { return mLocal.rotation; }
    void setLocalRotation(const Quat& rotation);
    Vec3 localEuler() const { return ToEuler(mLocal.rotation); }
    void setLocalEuler(const Vec3& degrees) { setLocalRotation(FromEuler(degrees)); }
    Vec3 localScale() const { return mLocal.scale; }
    void setLocalScale(const Vec3& scale);

    // Placement in the world.

    const Mat4& matrix() const { return world().matrix; }
    Vec3 position() const { return world().matrix[3]; }
    void setPosition(const Vec3& position);
    Quat rotation() const { return world().rotation; }
    void setRotation(const Quat& rotation);
    Vec3 euler() const { return ToEuler(rotation()); }
    void setEuler(const Vec3& degrees) { setRotation(FromEuler(degrees)); }
    /// The product of the scales from the top level down, which ignores any skew.
    Vec3 worldScale() const { return world().scale; }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void LookAt(const Vec3& point) { setRotation(Facing(point - position())); }

    Vec3 PointToWorld(const Vec3& local) const { return matrix() * Vec4(local, 1); }
    /// Under a scale of 0 every point maps to the origin.
    Vec3 PointToLocal(const Vec3& world) const;

private:
    friend class Blueprint;
    friend class Component;
    friend class World;

    using List = std::vector<std::unique_ptr<Node>>;

    struct WorldPlacement {
        Mat4 matrix{1};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    Node() = default;

    /// Like `Create`, but dormant until `RefreshActivity`, so that a whole tree can be built first.
    static Node& CreateDormant(std::string name, Node* parent);
    static void RefreshActivity(const std::vector<Node*>& roots);

    const WorldPlacement& world() const {
        if (mWorldIsStale) ComputeWorld();
        return mWorld;
    }
    void ComputeWorld() const;
    void InvalidateWorld();

    List& siblings() const;
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Component> component, Component::Needs needs);
    void Release(Component& component);
    void CollectActivityChanges(std::vector<Ref<Component>>& changed);
    void FinishComponents();
    [[noreturn]] void ThrowMissing(std::string_view what, std::string_view name) const;

    std::string mName;
    Node* mParent = nullptr;
    List mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Placement mLocal;
    mutable WorldPlacement mWorld;
    int mLayer = 0;
    mutable bool mWorldIsStale = true;
    bool mActive = true;
    bool mActiveInTree = false;
    bool mKept = false;
    bool mDying = false;
};

}  // namespace rumble
