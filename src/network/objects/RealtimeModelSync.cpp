/*
 * Turns the handlers into stream values and back, matching them by position alone.
 */
#include "network/objects/RealtimeModelSync.h"

#include <algorithm>

namespace vexmoor
{

void RealtimeModelSync::AddHandler(SyncHandler handler)
{
    // A handler added twice would take two places in the stream and shift those after it.
    if (std::ranges::find(_handlers, handler) == _handlers.end())
        _handlers.push_back(std::move(handler));
}

void RealtimeModelSync::WriteState(NetworkValues& stream)
{
    for (const SyncHandler& handler : _handlers)
        stream.push_back(handler.GetMethodFunc());
}

void RealtimeModelSync::ReadState(std::span<const NetworkValue>& stream, double sendTime)
{
    // A short stream leaves the last handlers uncalled: with three handlers and two values, the
    // third is not set. Values beyond the handlers stay for the next component.
    for (size_t i = 0; i < _handlers.size() && !stream.empty(); ++i, stream = stream.subspan(1))
        _handlers[i].SetValueMethod(stream.front(), sendTime);
}

} // namespace vexmoor
