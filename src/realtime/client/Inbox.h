#pragma once

#include "realtime/protocol/Messages.h"

#include <list>
#include <optional>
#include <unordered_map>

namespace vexmoor::realtime
{

/// Messages waiting for dispatch, in order of arrival. Only the latest state of each object is kept, in the latest
/// one's place, so a long wait neither piles states up nor moves one past its sender's calls.
class Inbox
{
public:
    void Push(Message message, std::size_t size);
    /// Stands for everything pushed so far.
    std::uint64_t Mark() const { return _pushed; }
    /// The oldest message, if it was there at `mark`.
    std::optional<Message> Pop(std::uint64_t mark);

    bool IsEmpty() const { return _entries.empty(); }
    std::size_t ByteCount() const { return _bytes; }

private:
    struct Entry
    {
        Message Content;
        std::size_t Size;
        std::uint64_t Number;
    };

    std::list<Entry> _entries;
    std::unordered_map<ObjectId, std::list<Entry>::iterator> _states;
    std::uint64_t _pushed = 0;
    std::size_t _bytes = 0;
};

} // namespace vexmoor::realtime
