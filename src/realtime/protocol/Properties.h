#pragma once

#include "realtime/protocol/Value.h"

#include <string_view>

namespace vexmoor::realtime
{

/// The named values of a room or a player.
class Properties
{
public:
    Properties() = default;
    explicit Properties(const PropertyUpdate& values) { Apply(values); }

    /// None when there is no such key.
    const Value& Get(std::string_view key) const;
    bool Contains(std::string_view key) const { return _values.contains(key); }

    /// None removes the key.
    void Set(const std::string& key, const Value& value);
    void Apply(const PropertyUpdate& update);

    PropertyUpdate ToUpdate() const { return {_values.begin(), _values.end()}; }
    std::size_t Footprint() const { return _footprint; }

    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    std::size_t size() const { return _values.size(); }

private:
    std::map<std::string, Value, std::less<>> _values;
    std::size_t _footprint = 0;
};

} // namespace vexmoor::realtime
