/*
 * Shows each event as a pooled row and holds the feed to a few rows. LoadGameEventIcons() fills
 * the icon map that DrawEvent() reads, so an event drawn before it gets no picture. DrawEvent()
 * makes room, fills a row and hands it to the view through the binder.
 */
#include "hud/killfeed/GameEventsInfoController.h"

#include "engine/core/Enum.h"
#include "engine/render/Texture.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/pooling/IPoolWrapper.h"
#include "hud/killfeed/GameEventsInfoRowView.h"

namespace vexmoor
{

void GameEventsInfoController::LoadGameEventIcons()
{
    for (const auto& [gameEvent, name] : EnumMembers<EGameEvent>)
        _gameEventIcons[gameEvent] = _resources.LoadAsset<Texture>(std::string(GameEventIconsPath) + std::string(name));
}

void GameEventsInfoController::DrawEvent(GameEventInfo gameEventInfo)
{
    if (_spawnedQueue.size() >= MaxEventsInQueue)
    {
        // Rows whose handle is empty or whose object is inactive are passed over, so the first
        // match is the longest-shown active row.
        const auto oldest = std::ranges::find_if(_spawnedQueue, [](const Handle<GameEventsInfoRowView>& row) {
            return row && row->Object().IsActiveSelf();
        });
        if (oldest != _spawnedQueue.end())
        {
            // The reference is taken first because erase() invalidates the iterator.
            GameEventsInfoRowView& row = **oldest;
            _spawnedQueue.erase(oldest);
            row.Despawn();
        }
    }

    const auto icon = _gameEventIcons.find(gameEventInfo.EventType);
    gameEventInfo.Icon = icon == _gameEventIcons.end() ? nullptr : icon->second;

    auto& row = _pool.SpawnView<GameEventsInfoRowView>(GameEventsRowPrefabName);
    row.Initialize(_pool);
    row.Fill(gameEventInfo);
    // This runs on a timeout as well as an early removal, so the queue drops the row either way.
    row.SetOnDespawn({this, [this, &row] { Forget(row); }});
    _spawnedQueue.emplace_back(row);
    _binder.InvokeEvent(EGameEventsInfoLogicUnit::ShowInfoRow, row.Object());
}

void GameEventsInfoController::Forget(const GameEventsInfoRowView& row)
{
    std::erase_if(_spawnedQueue, [&row](const Handle<GameEventsInfoRowView>& each) { return each.Get() == &row; });
}

} // namespace vexmoor
