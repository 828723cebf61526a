#pragma once

#include "engine/core/Callback.h"
#include "frame/common/IDisposable.h"

#include <string>

namespace vexmoor
{

/// How the build describes itself in PlayerSettings.json.
struct PlayerSettingsData
{
    int VersionCodeKey = 0;
    std::string CompanyName;
    std::string PackageName;
    std::string ProductName;
    std::string VersionNameKey;
};

class IPlayerSettingsDataProvider : public virtual IDisposable
{
public:
    /// Starts reading the file; it arrives in a later frame.
    virtual void Load() = 0;
    /// Calls back at once when the file has been read, and otherwise when it arrives.
    virtual void GetPlayerSettings(const Action<const PlayerSettingsData&>& onLoaded) = 0;
};

} // namespace vexmoor
