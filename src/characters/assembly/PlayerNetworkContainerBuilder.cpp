/*
 * Joins a player to its network object. It adds components for model sync, remote calls and
 * properties, and hands them to the player's network container. For each synced model value there
 * is a writer that reads the model and a reader that sets it.
 */
#include "characters/assembly/PlayerNetworkContainerBuilder.h"

#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "engine/scene/GameObject.h"
#include "network/objects/NetworkView.h"
#include "network/objects/RealtimeModelSync.h"
#include "network/objects/RealtimeRPCController.h"
#include "network/properties/RealtimeProperties.h"
#include "network/time/INetworkTimeProvider.h"

namespace vexmoor
{

namespace
{

constexpr float LeadFactor = 2;
constexpr float MaxLeadSpeed = 5;

} // namespace

void PlayerNetworkContainerBuilder::BuildNetworkWithPlayer(IPlayer& player, GameObject& playerView)
{
    auto& view = playerView.RequireComponent<NetworkView>();
    auto& sync = playerView.AddComponent<RealtimeModelSync>();
    auto& remoteCalls = playerView.AddComponent<RealtimeRPCController>();
    auto& properties = playerView.AddComponent<RealtimePlayerProperties>();
    view.AddObserved(sync);
    // Nothing that was set before this battle may reach the others.
    if (player.IsLocal())
        properties.ClearProperties();
    AddSyncHandlers(sync, player.Model());

    INetworkContainer& network = player.NetworkContainer();
    network.SetNetworkId(view.OwnerActorNumber());
    network.SetNetworkRpcController(remoteCalls);
    network.SetNetworkModelSync(sync);
    network.SetNetworkPlayerProperties(properties);
    // Comes last, so that the remote calls get a player whose network container is filled.
    remoteCalls.SetPlayer(player);
}

void PlayerNetworkContainerBuilder::AddSyncHandlers(INetworkModelSync& sync, ICharacterModel& model)
{
    // Turns a getter and a setter into a pair of handlers; T is deduced from both, so a mismatched
    // pair does not compile. The handlers copy the member pointers but refer to the model, which
    // has to outlive them.
    const auto stream = [&]<class T>(T (ICharacterModel::*get)() const, void (ICharacterModel::*set)(T)) {
        const auto write = [&model, get] { return (model.*get)(); };
        const auto read = [&model, set](const NetworkValue& value, double) { (model.*set)(value.As<T>()); };
        sync.AddHandler({{this, write}, {this, read}});
    };
    const auto readPosition = [this, &model](const NetworkValue& value, double sendTime) {
        // The absolute value keeps the lag from being negative when the send time lies ahead of
        // this clock.
        const float lag = std::abs(static_cast<float>(_time.RawNetworkTime() - sendTime));
        model.SetPosition(Extrapolate(value.As<Vector3>(), model.Velocity(), lag), true);
    };

    // The order of the wire. The position needs the velocity of the same message.
    stream(&ICharacterModel::Hp, &ICharacterModel::SetHp);
    stream(&ICharacterModel::Velocity, &ICharacterModel::SetVelocity);
    stream(&ICharacterModel::MoveDirection, &ICharacterModel::SetMoveDirection);
    sync.AddHandler({{this, [&model] { return model.Position(); }}, {this, readPosition}});
    stream(&ICharacterModel::LookPoint, &ICharacterModel::SetLookPoint);
}

// The doubled velocity is capped in length before the lag scales it. With a lag of 0.1, a speed of
// 2 becomes 4 and moves the position by 0.4, while a speed of 4 becomes 8, is cut to 5 and moves
// it by 0.5.
Vector3 PlayerNetworkContainerBuilder::Extrapolate(Vector3 position, Vector3 velocity, float lag)
{
    return position + MoveTowards(Vector3(), velocity * LeadFactor, MaxLeadSpeed) * lag;
}

} // namespace vexmoor
