#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor::realtime
{

struct Address
{
    std::string Host; // A name or an IPv4 address.
    std::uint16_t Port = 0;

    /// None unless the text is "host:port".
    static std::optional<Address> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Address&) const = default;
};

} // namespace vexmoor::realtime
