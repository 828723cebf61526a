/*
 * Queues messages in a list and indexes each waiting state by its object, so that a newer state
 * can replace the older one without a search.
 */
#include "realtime/client/Inbox.h"

namespace vexmoor::realtime
{

void Inbox::Push(Message message, std::size_t size)
{
    const auto entry = _entries.insert(_entries.end(), {std::move(message), sizeof(Entry) + size, ++_pushed});
    _bytes += entry->Size;
    if (const auto* state = std::get_if<message::State>(&entry->Content))
    {
        if (const auto [older, isFirst] = _states.try_emplace(state->Object, entry); !isFirst)
        {
            _bytes -= older->second->Size;
            _entries.erase(older->second);
            older->second = entry;
        }
    }
}

std::optional<Message> Inbox::Pop(std::uint64_t mark)
{
    if (_entries.empty() || _entries.front().Number > mark)
        return std::nullopt;
    Entry entry = std::move(_entries.front());
    _entries.pop_front();
    _bytes -= entry.Size;
    // The index must lose its iterator along with the entry, or the next Push for this object
    // would erase a node already gone.
    if (const auto* state = std::get_if<message::State>(&entry.Content))
        _states.erase(state->Object);
    return std::move(entry.Content);
}

} // namespace vexmoor::realtime
