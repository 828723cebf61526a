#pragma once

#include "frame/common/GameEnums.h"
#include "realtime/client/ClientTypes.h"

namespace vexmoor
{

class Resources;

struct RealtimeSettings
{
    /// Throws when the file or one of its keys is missing.
    static RealtimeSettings LoadFrom(Resources& resources, std::string_view assetPath);

    std::string AppId;
    std::string Version;
    realtime::ETransportLogLevel DebugLevel{};
    realtime::EClientLogLevel RealtimeLogLevel{};
    /// The seconds that each step of connecting may take.
    float TimeOut = 0;
    RegionCode DefaultRegion{};
    /// The milliseconds of silence after which the link counts as lost.
    int DisconnectTimeout = 0;
};

} // namespace vexmoor
