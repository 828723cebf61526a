#pragma once

#include "characters/assembly/IPlayerBuilder.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vexmoor
{

class ICharacterModel;
class INetworkModelSync;
class INetworkTimeProvider;

class PlayerNetworkContainerBuilder final : public IPlayerNetworkContainerBuilder, public Tracked
{
public:
    explicit PlayerNetworkContainerBuilder(INetworkTimeProvider& time) : _time(time) {}

    void BuildNetworkWithPlayer(IPlayer& player, GameObject& playerView) override;

    /// Where a player is taken to be by now, who was at that position `lag` seconds ago.
    static Vector3 Extrapolate(Vector3 position, Vector3 velocity, float lag);

private:
    void AddSyncHandlers(INetworkModelSync& sync, ICharacterModel& model);

    INetworkTimeProvider& _time;
};

} // namespace vexmoor
