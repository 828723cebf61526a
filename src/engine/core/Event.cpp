/*
 * Edits an event's handlers by copying the list, changing the copy and swapping it in. A raise
 * that is under way holds the old list, so handlers can subscribe or unsubscribe from inside a
 * call without disturbing its loop.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace vexmoor::detail
{

bool CallbackTarget::IsSame(const CallbackTarget& other) const
{
    // Lambdas leave IsMethod false, so they match only when both sides share one target. Methods
    // match by owner and by the stored bytes of the member pointer.
    return this == &other || (IsMethod && other.IsMethod && Owner == other.Owner && Method == other.Method);
}

bool HandlerList::HasHandlers() const
{
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& each) { return each->Owner.IsAlive(); });
}

void HandlerList::Add(const Handler& handler)
{
    if (!handler)
        return;
    // Expired handlers are left behind here, so an app-wide event does not grow from scene to scene.
    std::vector<Handler> handlers;
    if (_handlers)
        std::ranges::copy_if(*_handlers, std::back_inserter(handlers),
                             [](const Handler& each) { return each->Owner.IsAlive(); });
    handlers.push_back(handler);
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void HandlerList::Remove(const Handler& handler)
{
    // Also guarantees that the list exists and that the search below finds a match.
    if (!Contains(handler))
        return;
    std::vector<Handler> handlers = *_handlers;
    const auto latest =
        std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& each) { return each->IsSame(*handler); });
    // The base of a reverse iterator lies one element further on, hence the step: in A, B, A the
    // search stops at the last A, and that one is erased.
    handlers.erase(std::next(latest).base());
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

bool HandlerList::Contains(const Handler& handler) const
{
    return handler && _handlers &&
           std::ranges::any_of(*_handlers, [&](const Handler& each) { return each->IsSame(*handler); });
}

void HandlerList::RemoveOwnedBy(const Lifetime& owner)
{
    if (!_handlers)
        return;
    std::vector<Handler> handlers = *_handlers;
    std::erase_if(handlers, [&](const Handler& each) { return each->Owner == owner; });
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

} // namespace vexmoor::detail
