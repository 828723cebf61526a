/*
 * Declares the feed's logic, which keeps handles to the rows it has spawned and gives each one up
 * when the row reports its despawn.
 */
#pragma once

#include "engine/core/Handle.h"
#include "hud/killfeed/IGameEventsInfoController.h"

#include <map>

namespace vexmoor
{

class GameEventsInfoRowView;
class IEngineResourceProvider;
class IPoolWrapper;

class GameEventsInfoController final : public IGameEventsInfoController, public Tracked
{
public:
    // With four rows queued, a fifth event sends the oldest active one back before its own row is
    // spawned.
    static constexpr size_t MaxEventsInQueue = 4;
    // The enum member's name is appended directly, hence the closing slash:
    // "GameEventsInfoIcons/PlayerJoin".
    static constexpr std::string_view GameEventIconsPath = "GameEventsInfoIcons/";
    static constexpr std::string_view GameEventsRowPrefabName = "GameEventsInfoRow";

    GameEventsInfoController(IPoolWrapper& pool, IEngineResourceProvider& resources)
        : _pool(pool), _resources(resources)
    {
    }

    void LoadGameEventIcons() override;
    void DrawEvent(GameEventInfo gameEventInfo) override;

private:
    // Compares by address, and does nothing when the row has already left the queue.
    void Forget(const GameEventsInfoRowView& row);

    IPoolWrapper& _pool;
    IEngineResourceProvider& _resources;
    /// A missing picture is kept as none.
    std::map<EGameEvent, const Texture*> _gameEventIcons;
    /// The rows on screen, oldest first.
    std::vector<Handle<GameEventsInfoRowView>> _spawnedQueue;
};

} // namespace vexmoor
