#pragma once

// A callback is an owner and something to call: {this, &Radar::OnDie} or {this, [this] { ... }}. It does nothing once
// the owner has been freed. Two callbacks are equal when they have the same owner and the same method (a lambda only
// equals copies of its callback), so one can be found again and removed. The method or lambda may take all of the
// arguments or none of them.

#include "engine/core/Handle.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

namespace vexmoor
{

namespace detail
{

/// What all callbacks share, whatever their signature; this keeps events out of templates.
struct CallbackTarget
{
    virtual ~CallbackTarget() = default;
    bool IsSame(const CallbackTarget& other) const;

    Lifetime Owner;
    std::array<unsigned char, 2 * sizeof(void*)> Method{};
    bool IsMethod = false;
};

template <class R, class... Args> struct TypedCallbackTarget : CallbackTarget
{
    virtual R Call(Args... args) = 0;
};

} // namespace detail

template <class Signature> class Callback;

template <class R, class... Args> class Callback<R(Args...)>
{
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
        requires std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>
    Callback(const Owner* owner, Function function) : _target(new FunctionTarget<Function>(std::move(function)))
    {
        _target->Owner = LifetimeOf(*owner);
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method> &&
                 (std::is_invocable_v<Method, Owner*, Args...> || std::is_invocable_v<Method, Owner*>)
    Callback(Owner* owner, Method method) : _target(new MethodTarget<Owner, Method>(owner, method))
    {
        _target->Owner = LifetimeOf(*owner);
    }

    /// Whether it is set and its owner is still there.
    explicit operator bool() const { return _target && _target->Owner.IsAlive(); }

    /// Calls it; an empty or expired one returns a default value. It may replace or clear itself meanwhile.
    R operator()(Args... args) const
    {
        if (!*this)
            return R();
        const auto target = _target;
        return static_cast<Typed&>(*target).Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const
    {
        return _target && other._target ? _target->IsSame(*other._target) : _target == other._target;
    }

private:
    template <class...> friend class Event;
    using Typed = detail::TypedCallbackTarget<R, Args...>;

    template <class Function> struct FunctionTarget final : Typed
    {
        explicit FunctionTarget(Function function) : Body(std::move(function)) {}
        R Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<Function&, Args...>)
                return static_cast<R>(Body(std::forward<Args>(args)...));
            else
                return static_cast<R>(Body());
        }
        Function Body;
    };

    template <class Owner, class Member> struct MethodTarget final : Typed
    {
        MethodTarget(Owner* object, Member body) : Object(object), Body(body)
        {
            std::memcpy(this->Method.data(), &body, sizeof(body));
            this->IsMethod = true;
        }
        R Call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<Member, Owner*, Args...>)
                return static_cast<R>((Object->*Body)(std::forward<Args>(args)...));
            else
                return static_cast<R>((Object->*Body)());
        }
        Owner* Object;
        Member Body;
    };

    class Shared : public std::shared_ptr<detail::CallbackTarget>
    {
    public:
        Shared() = default;
        // Through the base pointer, so that all callbacks share one kind of control block.
        explicit Shared(detail::CallbackTarget* target) : shared_ptr(target) {}
    };

    Shared _target;
};

template <class... Args> using Action = Callback<void(Args...)>;

} // namespace vexmoor
