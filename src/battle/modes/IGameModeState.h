#pragma once

#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"
#include "frame/container/Container.h"

namespace vexmoor
{

class IPlayer;
class PlayerInfoView;
class SpawnPointProviderPolygonView;

/// The scene's views that only some modes use; a scene without one leaves it null.
struct GameModeViews
{
    PlayerInfoView* PlayerInfo = nullptr;
    SpawnPointProviderPolygonView* PolygonSpawnPoints = nullptr;
};

/// The rules of the room's mode: it binds the mode's own services, places the local player and ends the battle.
class IGameModeState : public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
};

class IGameModeStateBuilder
{
public:
    virtual ~IGameModeStateBuilder() = default;

    /// The state comes initialised. Throws for `Nothing`.
    virtual IGameModeState* BuildGameModeState(EGameMode mode, IPlayer& localPlayer, const GameModeViews& views) = 0;
};

class GameModeStateBuilder final : public IGameModeStateBuilder
{
public:
    explicit GameModeStateBuilder(Container& container) : _container(container) {}

    IGameModeState* BuildGameModeState(EGameMode mode, IPlayer& localPlayer, const GameModeViews& views) override;

private:
    Container& _container;
};

} // namespace vexmoor
