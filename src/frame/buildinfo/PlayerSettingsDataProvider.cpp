/*
 * Reads the settings in a coroutine, queues callbacks that come before the result and answers
 * later ones directly.
 */
#include "frame/buildinfo/PlayerSettingsDataProvider.h"

#include "engine/core/JsonMapping.h"
#include "engine/core/Log.h"
#include "frame/access/IEngineAPI.h"

namespace vexmoor
{

BOOST_DESCRIBE_STRUCT(PlayerSettingsData, (), (VersionCodeKey, CompanyName, PackageName, ProductName, VersionNameKey))

namespace
{

constexpr const char* FileName = "PlayerSettings.json";

} // namespace

void PlayerSettingsDataProvider::Load()
{
    _engineApi.StartRoutineDelegate(Read());
}

void PlayerSettingsDataProvider::GetPlayerSettings(const Action<const PlayerSettingsData&>& onLoaded)
{
    if (_playerSettings)
        onLoaded(*_playerSettings);
    else if (onLoaded)
        _waiting += onLoaded;
}

Routine PlayerSettingsDataProvider::Read()
{
    co_await NextFrame();
    const auto text = _resources.ReadFile(FileName);
    if (!text)
    {
        Log::Error("Error. {} cannot be read.", FileName);
        co_return;
    }
    _playerSettings = FromJsonText<PlayerSettingsData>(*text, {.Source = FileName});
    // The queue is emptied before its callbacks run and the settings are already stored, so a
    // callback that asks again is answered at once instead of being queued.
    std::exchange(_waiting, {})(*_playerSettings);
}

} // namespace vexmoor
