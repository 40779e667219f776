#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace rumble {

using Callback = std::function<void()>;

/// Watches one object's life. The counters are pooled and never freed, so any number of
/// lifetimes can outlive their object, and even its run, at no cost to it.
class Lifetime {
public:
    Lifetime() = default;

    bool alive() const { return mCounter && *mCounter == mGeneration; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    uint32_t* mCounter = nullptr;
    uint32_t mGeneration = 0;
};

/// Anything that a `Ref` can point to, and that can own handlers and tweens.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False from the moment of destruction, though the memory may last until the frame's end.
    bool alive() const { return mLifetime.alive(); }
    const Lifetime& lifetime() const { return mLifetime; }

    /// Wraps a callback so that it does nothing once this object is gone.
    template <class Function>
    auto WhileAlive(Function function) const {
        return [lifetime = mLifetime, function = std::move(function)](auto&&... args) mutable {
            if (lifetime.alive()) function(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Makes every `Ref` to this object test false.
    void Expire();

private:
    Lifetime mLifetime;
};

[[noreturn]] void ThrowDeadRef();

/// A handle that tests false once its object is destroyed. Following a dead one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : mObject(&object), mLifetime(object.lifetime()) {}
    Ref(T* object) : mObject(object), mLifetime(object ? object->lifetime() : Lifetime{}) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    /// The object, or null when it is gone.
    T* get() const { return mLifetime.alive() ? mObject : nullptr; }
    explicit operator bool() const { return mLifetime.alive(); }

    T& operator*() const {
        if (!mLifetime.alive()) ThrowDeadRef();
        return *mObject;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* mObject = nullptr;
    Lifetime mLifetime;
};

}  // namespace rumble
