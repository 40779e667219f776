#pragma once

#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace rumble {

/// An object's members, in the order they were written or added.
///
/// Their keys are not const, unlike those of a map's entries: a pair with a const key cannot be moved without
/// copying it, so a vector of them copies every member, and all that it holds, each time it grows. Copying is
/// recursive, and a deep enough value overflowed the stack.
template <class Key, class T, class... Unused>
struct JsonMembers : std::vector<std::pair<Key, T>> {
    using Container = std::vector<std::pair<Key, T>>;
    using key_type = Key;
    using mapped_type = T;
    using key_compare = std::equal_to<>;
    using typename Container::const_iterator;
    using typename Container::iterator;
    using typename Container::size_type;
    using typename Container::value_type;

    using Container::Container;
    using Container::erase;

    template <class K>
    iterator find(const K& key) {
        return std::find_if(this->begin(), this->end(), [&](const value_type& member) { return member.first == key; });
    }
    template <class K>
    const_iterator find(const K& key) const {
        return std::find_if(this->begin(), this->end(), [&](const value_type& member) { return member.first == key; });
    }
    template <class K>
    size_type count(const K& key) const {
        return find(key) == this->end() ? 0 : 1;
    }

    template <class K>
    T& at(const K& key) {
        const auto member = find(key);
        if (member == this->end()) throw std::out_of_range("key not found");
        return member->second;
    }
    template <class K>
    const T& at(const K& key) const {
        const auto member = find(key);
        if (member == this->end()) throw std::out_of_range("key not found");
        return member->second;
    }

    /// Keeps a member that is already there.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        if (const auto member = find(key); member != this->end()) return {member, false};
        this->emplace_back(std::forward<K>(key), std::forward<V>(value));
        return {std::prev(this->end()), true};
    }
    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    template <std::input_iterator Members>
    void insert(Members first, Members last) {
        for (; first != last; ++first) insert(*first);
    }

    template <class K>
    T& operator[](K&& key) {
        return emplace(std::forward<K>(key), T()).first->second;
    }
    template <class K>
    const T& operator[](const K& key) const {
        return at(key);
    }

    /// Not an iterator, which the vector's own erase takes.
    template <class K>
    requires requires(const Key& name, const K& other) { name == other; }
    size_type erase(const K& key) {
        const auto member = find(key);
        if (member == this->end()) return 0;
        erase(member);
        return 1;
    }
};

}  // namespace rumble
