#pragma once

#include "engine/core/Callback.h"

namespace vexmoor
{

class IPlayer;
struct SpawnPointInfo;

/// Brings the local player into play at full health.
class IPlayerSpawnerBehavior
{
public:
    virtual ~IPlayerSpawnerBehavior() = default;

    virtual void SpawnPlayer(IPlayer& player, const SpawnPointInfo& spawnPoint, bool invulnerability) = 0;
    /// `onSpawning` runs while the screen is dark, just before the spawn.
    virtual void SpawnPlayerWithFade(IPlayer& player, const SpawnPointInfo& spawnPoint, bool invulnerability,
                                     Action<> onSpawning) = 0;
    /// The other clients open a parachute over the mirror.
    virtual void SpawnPlayerAirdrop(IPlayer& player, const SpawnPointInfo& spawnPoint) = 0;
};

} // namespace vexmoor
