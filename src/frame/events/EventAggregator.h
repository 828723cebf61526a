#pragma once

#include "engine/core/Handle.h"
#include "frame/common/IDisposable.h"

#include <vector>

namespace vexmoor
{

template <class TEvent> class ISubscriber
{
public:
    virtual ~ISubscriber() = default;

    virtual void OnEvent(const TEvent& eventData) = 0;
};

/// Publishes events by their type to whoever implements ISubscriber for it. It keeps nobody alive, and a subscriber
/// leaves by ceasing to exist.
class EventAggregator final : public IDisposable
{
public:
    /// Subscribing twice delivers each event twice.
    void Subscribe(Tracked& subscriber) { _subscribers.emplace_back(subscriber); }

    template <class TEvent> void Publish(const TEvent& eventToPublish)
    {
        std::erase_if(_subscribers, [](const auto& subscriber) { return !subscriber; });
        for (const auto& subscriber : std::vector(_subscribers))
            if (auto* listener = dynamic_cast<ISubscriber<TEvent>*>(subscriber.Get()))
                listener->OnEvent(eventToPublish);
    }

    void Dispose() override { _subscribers.clear(); }

private:
    std::vector<Handle<Tracked>> _subscribers;
};

} // namespace vexmoor
