/*
 * Turns "host:port" text into an `Address` and back, without looking the host up.
 */
#include "realtime/transport/Address.h"

#include <charconv>

namespace vexmoor::realtime
{

std::optional<Address> Address::Parse(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos)
        return std::nullopt;

    Address address{std::string(text.substr(0, colon))};
    const std::string_view port = text.substr(colon + 1);
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), address.Port);
    // Refuses an empty port, one above 65535, and anything after the digits, as in "80x" or a
    // second colon.
    if (error != std::errc() || end != port.data() + port.size())
        return std::nullopt;
    return address;
}

std::string Address::ToString() const
{
    return Host + ':' + std::to_string(Port);
}

} // namespace vexmoor::realtime
