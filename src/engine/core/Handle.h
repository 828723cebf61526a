#pragma once

// Knowing whether something still exists. A Tracked object shares one small flag with everyone who refers to it
// weakly (handles, callbacks, routines) and clears it when it goes. All of it is for one thread only.

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace vexmoor
{

/// Tells whether one Tracked object is still there. A default one watches nothing and is never alive.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : _flag(other._flag)
    {
        if (_flag)
            ++_flag->Watchers;
    }
    Lifetime(Lifetime&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept
    {
        std::swap(_flag, other._flag);
        return *this;
    }
    ~Lifetime()
    {
        if (_flag)
            Release();
    }

    bool IsAlive() const { return _flag && _flag->Alive; }
    /// True once the watched object is gone; false when nothing is watched.
    bool HasEnded() const { return _flag && !_flag->Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    struct Flag
    {
        unsigned Watchers = 1;
        bool Alive = true;
    };

    void Release() noexcept;

    Flag* _flag = nullptr;
};

/// Base of everything that owns callbacks or routines, or is held by a Handle.
class Tracked
{
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const Lifetime& GetLifetime() const { return _lifetime; }

protected:
    Tracked();
    virtual ~Tracked();

    /// Expires every handle and callback ahead of the destructor.
    void EndLifetime() { _lifetime._flag->Alive = false; }

private:
    Lifetime _lifetime;
};

/// An owner for callbacks where no object suggests itself: they expire when it goes out of scope.
class CallbackOwner final : public Tracked
{
};

[[noreturn]] void ThrowNotTracked(const std::type_info& type);
[[noreturn]] void ThrowDeadHandle(bool wasSet);

/// The lifetime of an object that is Tracked, even when it is only known by one of its interfaces.
template <class T> const Lifetime& LifetimeOf(const T& object)
{
    if constexpr (std::derived_from<T, Tracked>)
        return static_cast<const Tracked&>(object).GetLifetime();
    else
    {
        static_assert(std::is_abstract_v<T>, "Derive this class from Tracked.");
        const auto* tracked = dynamic_cast<const Tracked*>(&object);
        if (!tracked)
            ThrowNotTracked(typeid(object));
        return tracked->GetLifetime();
    }
}

/// A reference to something that may die first. It tests false once that is gone, and throws when used then.
template <class T> class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _object(&object), _lifetime(LifetimeOf(object)) {}
    Handle(T* object) : _object(object), _lifetime(object ? LifetimeOf(*object) : Lifetime()) {}

    /// The object, or null when there is none or it is gone.
    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_lifetime.IsAlive())
            ThrowDeadHandle(_object != nullptr);
        return *_object;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace vexmoor
