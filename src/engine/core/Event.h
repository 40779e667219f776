#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace rumble {

/// Tells functions and methods apart, whatever their type. A lambda has no identity.
class FunctionId {
public:
    FunctionId() = default;

    template <class Function>
    explicit FunctionId(const Function& function) {
        if constexpr (std::is_pointer_v<Function> || std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof function <= sizeof mBits);
            std::memcpy(mBits.data(), static_cast<const void*>(&function), sizeof function);
        }
    }

    bool operator==(const FunctionId&) const = default;

private:
    std::array<uintptr_t, 2> mBits{};
};

/// The class that a pointer to a method belongs to.
template <class Method, class Class>
Class& ClassOf(Method Class::*);

/// Binds a method to `owner`; any other function is passed through.
template <class Owner, class Function>
auto BindTo(Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        auto* self = &static_cast<decltype(ClassOf(function))>(*owner);
        return [self, function](auto&&... args) { (self->*function)(std::forward<decltype(args)>(args)...); };
    } else {
        return function;
    }
}

/// A multicast callback. Handlers run in order of subscription. One added while the event is
/// being raised waits for the next time; one removed meanwhile, or whose owner died, is skipped.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// Adds a method of `owner`, or a lambda, which lapses with `owner`.
    template <std::derived_from<Object> Owner, class Function>
    void Add(Owner* owner, Function function) {
        const FunctionId id(function);
        Append(owner->lifetime(), id, BindTo(owner, std::move(function)));
    }

    /// Adds a handler that has no owner. An empty callback is ignored.
    template <std::convertible_to<Handler> Function>
    void Add(Function function) {
        const FunctionId id(function);
        Append(std::nullopt, id, std::move(function));
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveIf(
            [&](const Entry& entry) { return entry.owner == owner->lifetime() && entry.id == FunctionId(method); });
    }

    void Remove(void (*function)(Args...)) {
        RemoveIf([&](const Entry& entry) { return entry.id == FunctionId(function); });
    }

    void RemoveAll(const Object* owner) {
        RemoveIf([&](const Entry& entry) { return entry.owner == owner->lifetime(); });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    /// Whether anything would run.
    explicit operator bool() const {
        return std::ranges::any_of(mEntries, [](const auto& entry) { return entry->live(); });
    }

    void operator()(Args... args) const {
        // The copy keeps the handlers alive should one of them destroy this event.
        for (const auto& entry : std::vector(mEntries)) {
            if (entry->live()) entry->handler(args...);
        }
    }

private:
    struct Entry {
        std::optional<Lifetime> owner;
        FunctionId id;
        Handler handler;
        bool removed = false;

        bool live() const { return !removed && (!owner || owner->alive()); }
    };

    void Append(std::optional<Lifetime> owner, FunctionId id, Handler handler) {
        std::erase_if(mEntries, [](const auto& entry) { return !entry->live(); });
        if (handler) mEntries.push_back(std::make_shared<Entry>(Entry{owner, id, std::move(handler)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(mEntries, [&](const auto& entry) { return entry->removed = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> mEntries;
};

}  // namespace rumble
