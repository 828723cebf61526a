#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace vexmoor
{

namespace detail
{

/// The handlers of an event. The list is never changed in place, so raising the event only shares it.
class HandlerList
{
public:
    /// Drops every handler.
    void Clear() { _handlers.reset(); }
    /// Drops every handler that belongs to the owner.
    template <class Owner> void RemoveAll(const Owner* owner) { RemoveOwnedBy(LifetimeOf(*owner)); }
    bool HasHandlers() const;

protected:
    using Handler = std::shared_ptr<CallbackTarget>;

    void Add(const Handler& handler);
    void Remove(const Handler& handler);
    bool Contains(const Handler& handler) const;

    std::shared_ptr<const std::vector<Handler>> _handlers;

private:
    void RemoveOwnedBy(const Lifetime& owner);
};

} // namespace detail

/// Calls a snapshot of its handlers in subscription order, and may be raised again from inside one of them.
/// Handlers whose owner is gone are skipped. An exception from a handler ends the whole call.
template <class... Args> class Event : public detail::HandlerList
{
public:
    void operator+=(const Action<Args...>& handler) { Add(handler._target); }
    /// Removes the latest subscription of this handler, if there is one.
    void operator-=(const Action<Args...>& handler) { Remove(handler._target); }
    bool Contains(const Action<Args...>& handler) const { return HandlerList::Contains(handler._target); }

    void operator()(Args... args) const
    {
        RaiseEach([](auto call) { call(); }, args...);
    }

    /// Raises the event, passing each handler's call through `around` (to contain its exceptions, say).
    template <class Around> void RaiseEach(Around around, Args... args) const
    {
        if (!_handlers)
            return;
        const auto snapshot = _handlers;
        for (const Handler& handler : *snapshot)
            if (handler->Owner.IsAlive())
                around([&] { static_cast<detail::TypedCallbackTarget<void, Args...>&>(*handler).Call(args...); });
    }
};

} // namespace vexmoor
