#pragma once

#include "engine/core/Event.h"

#include <map>

namespace vexmoor
{

/// One event for each member of an enum: `EventSubscriber<EButton>`, or `EventSubscriber<EPlace, bool>` with a value.
template <class Key, class... Value> class EventSubscriber
{
public:
    /// While it is disabled, Invoke does nothing; the subscriptions stay.
    void SetEnable(bool enable) { _enable = enable; }

    /// A callback that this key has already is not added again.
    void Subscribe(Key key, const Action<Value...>& callback)
    {
        auto& event = _subscribers[key];
        if (!event.Contains(callback))
            event += callback;
    }

    void Invoke(Key key, Value... value) const
    {
        if (const auto found = _subscribers.find(key); _enable && found != _subscribers.end())
            found->second(value...);
    }

    void UnSubscribe(Key key, const Action<Value...>& callback) { _subscribers[key] -= callback; }
    void UnSubscribeAll() { _subscribers.clear(); }

private:
    std::map<Key, Event<Value...>> _subscribers;
    bool _enable = true;
};

} // namespace vexmoor
