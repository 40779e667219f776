#pragma once

#include "engine/scene/Node.h"

namespace rumble {

/// A descendant of a component's node, or a component on it, found by name on first use and
/// kept while it lives. Without a name it is a component of that same node.
template <class T>
class Child {
public:
    explicit Child(const Component* owner, std::string_view name = {}) : mOwner(*owner), mName(name) {}

    /// Null when the template has no such thing.
    T* get() const {
        if (mFound) return mFound.get();
        Node* holder = mName.empty() ? &mOwner.node() : mOwner.node().FindDescendant(mName);
        if constexpr (std::same_as<T, Node>) {
            mFound = holder;
        } else {
            mFound = holder ? holder->Find<T>() : nullptr;
        }
        return mFound.get();
    }

    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (T* found = get()) return *found;
        // Searches again, the way that throws an error with the missing name.
        // NOLINTNEXTLINE(misc-const-correctness): a Child<Node> hands it out as it is.
        Node& holder = mName.empty() ? mOwner.node() : mOwner.node().Descendant(mName);
        if constexpr (std::same_as<T, Node>) {
            return holder;
        } else {
            return holder.Get<T>();
        }
    }

private:
    const Component& mOwner;
    std::string_view mName;
    mutable Ref<T> mFound;
};

}  // namespace rumble
