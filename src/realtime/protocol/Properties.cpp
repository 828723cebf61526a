/*
 * Stores named values and keeps a running size total, so that Footprint need not walk the map.
 */
#include "realtime/protocol/Properties.h"

namespace vexmoor::realtime
{

const Value& Properties::Get(std::string_view key) const
{
    // A missing key yields a reference to this one shared value, so the result is never dangling
    // or null.
    static const Value none;
    const auto found = _values.find(key);
    return found == _values.end() ? none : found->second;
}

void Properties::Set(const std::string& key, const Value& value)
{
    if (const auto old = _values.find(key); old != _values.end())
    {
        // The old entry's share must come off before erase invalidates `old`.
        _footprint -= key.size() + old->second.Footprint();
        _values.erase(old);
    }
    if (!value.IsNone())
    {
        _footprint += key.size() + value.Footprint();
        _values.emplace(key, value);
    }
}

void Properties::Apply(const PropertyUpdate& update)
{
    for (const auto& [key, value] : update)
        Set(key, value);
}

} // namespace vexmoor::realtime
