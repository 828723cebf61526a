#pragma once

#include "realtime/transport/ITransport.h"

#include <array>
#include <functional>
#include <map>

namespace vexmoor::realtime
{

inline constexpr std::array RegionCodes{"asia", "ru", "eu", "us", "jp", "cae"};

/// A peer that goes over one of these is dropped, and its room plays on. Sizes of values are `Value::Footprint`s.
struct RelayLimits : ServerLimits
{
    std::size_t MaxRooms = 1024; // This one only fails the creation.
    std::uint8_t MaxPlayersPerRoom = 100;
    std::size_t MaxRoomPropertyBytes = 512 * 1024;
    std::size_t MaxPlayerPropertyBytes = 16 * 1024;
    std::size_t MaxObjectsPerPlayer = 32;
    std::size_t MaxObjectDataBytes = 1024;
    /// A master sends up to one event per bot per frame. Twice these rates may be spent in one burst.
    double MessagesPerSecond = 10'000;
    double BytesPerSecond = 1024 * 1024;
};

struct RelayOptions
{
    Address Listen{"127.0.0.1", 0};                 // Port 0 takes any free one.
    std::map<std::string, Address> RegionAddresses; // The regions that other relays serve.
    RelayLimits Limits;
    std::function<void(const std::string&)> Log; // Joins, leaves and refusals, on the relay's thread.
};

} // namespace vexmoor::realtime
