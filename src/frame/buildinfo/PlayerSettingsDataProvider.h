/*
 * Keeps the parsed settings together with the callbacks that wait for them; Dispose drops those
 * callbacks but keeps the settings.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "frame/buildinfo/IPlayerSettingsDataProvider.h"

#include <optional>

namespace vexmoor
{

class IEngineAPI;
class Resources;

class PlayerSettingsDataProvider final : public IPlayerSettingsDataProvider, public Tracked
{
public:
    PlayerSettingsDataProvider(IEngineAPI& engineApi, Resources& resources)
        : _engineApi(engineApi), _resources(resources)
    {
    }

    void Load() override;
    void GetPlayerSettings(const Action<const PlayerSettingsData&>& onLoaded) override;
    void Dispose() override { _waiting.Clear(); }

private:
    Routine Read();

    IEngineAPI& _engineApi;
    Resources& _resources;
    // Empty until the file has been parsed, which is how GetPlayerSettings chooses between calling
    // back and queueing.
    std::optional<PlayerSettingsData> _playerSettings;
    Event<const PlayerSettingsData&> _waiting;
};

} // namespace vexmoor
