/*
 * Makes and destroys scene objects as the realtime client announces networked ones, and finds the
 * right view for each call and state that arrives. The map _views joins the two sides:
 * OnInstantiated fills it, OnDestroying removes from it and FindView reads it. This client's own
 * player takes the same path: RealtimeObjectCreator asks the client for an object, relies on
 * OnInstantiated having run by the time the client returns, and then looks up the view.
 */
#include "network/objects/RealtimeObjects.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "network/objects/NetworkView.h"
#include "realtime/client/Client.h"

namespace vexmoor
{

using realtime::NetworkObject;

namespace
{

/// A peer names the template, so it may name nothing but a player.
constexpr std::string_view PlayersFolder = "Characters/Players/";

} // namespace

RealtimeObjectEventProvider::RealtimeObjectEventProvider(realtime::Client& client) : _client(client)
{
    client.OnObjectInstantiated += {this, &RealtimeObjectEventProvider::OnInstantiated};
    client.OnObjectDestroying += {this, &RealtimeObjectEventProvider::OnDestroying};
    client.OnCall +=
        {this, [this](const NetworkObject& object, const std::string& name, const NetworkValues& arguments) {
             // An object without a view was refused by OnInstantiated or is gone already, so its
             // calls are dropped. The two state hooks below do the same.
             if (const NetworkView* view = FindView(object.Id))
                 view->OnCall(name, arguments);
         }};
    client.OnWriteState += {this, [this](const NetworkObject& object, NetworkValues& stream) {
                                if (const NetworkView* view = FindView(object.Id))
                                    view->WriteState(stream);
                            }};
    client.OnState += {this, [this](const NetworkObject& object, const NetworkValues& stream, uint32_t serverTime) {
                           if (const NetworkView* view = FindView(object.Id))
                               view->ReadState(stream, serverTime);
                       }};
}

NetworkView* RealtimeObjectEventProvider::FindView(realtime::ObjectId id) const
{
    // Looks up with find, since the map's index operator would add an empty entry for an unknown
    // id.
    const auto found = _views.find(id);
    return found == _views.end() ? nullptr : found->second.Get();
}

void RealtimeObjectEventProvider::Dispose()
{
    OnNetworkObjectCreated.Clear();
    OnNetworkOjectDestroyed.Clear();
}

void RealtimeObjectEventProvider::OnInstantiated(const NetworkObject& description)
{
    Resources& resources = GetEngine().GetResources();
    // The path must equal one of the listed templates. A test for the folder's name at its start
    // would also let through paths that do not exist.
    const auto players = resources.List(PlayersFolder, ObjectTemplate::Extension);
    // A position or rotation with NaN or infinity is refused as well, before anything is made in
    // the scene.
    if (std::ranges::find(players, description.Path) == players.end() || !IsFinite(description.Position) ||
        !std::isfinite(glm::length(description.Rotation)))
    {
        Log::Warning("Warning. The object of player {} is no player's avatar and is ignored", description.Owner());
        return;
    }

    GameObject& object = GetEngine().Instantiate(resources.Require<ObjectTemplate>(description.Path),
                                                 description.Position, description.Rotation);
    auto& view = object.RequireComponent<NetworkView>();
    view._id = description.Id;
    // A view starts out as owned, so until this line a mirror would pass for the local player's
    // object. The id and the ownership are both set before any subscriber of
    // OnNetworkObjectCreated sees the object.
    view._isMine = description.Owner() == _client.LocalActor();
    _views[description.Id] = view;

    const auto* room = _client.CurrentRoom();
    // Raised for other players' objects only, and only if the owner is found in the room. The
    // local player's object goes back to the caller of RealtimeObjectCreator::Instantiate instead.
    if (const auto* owner = room && !view.IsMine() ? room->FindPlayer(description.Owner()) : nullptr)
        OnNetworkObjectCreated(std::string(owner->Nickname), object);
}

void RealtimeObjectEventProvider::OnDestroying(const NetworkObject& description, bool isLocal)
{
    // The lookup has to come before the erase, which removes the entry even when there is no view
    // left to destroy.
    const NetworkView* view = FindView(description.Id);
    _views.erase(description.Id);
    if (!view)
        return;
    // Subscribers are told before Destroy, while they can still use the object.
    Guarded([&] { OnNetworkOjectDestroyed(view->Object(), description.Owner(), isLocal); });
    view->Object().Destroy();
}

GameObject& RealtimeObjectCreator::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                               uint8_t /*group*/)
{
    Engine& engine = _objects.GetEngine();
    const auto& source = engine.GetResources().Require<ObjectTemplate>(templateName);
    if (_client.IsOffline())
        return engine.Instantiate(source);

    const auto description = _client.Instantiate(templateName, position, rotation);
    // There is no view if the client made no description, or if OnInstantiated refused it, as it
    // does with a template outside PlayersFolder. Both cases throw, because a reference cannot
    // stand for nothing.
    const NetworkView* view = description ? _objects.FindView(description->Id) : nullptr;
    if (!view)
        throw std::runtime_error(fmt::format("Error. {} cannot be made while {}", templateName, _client.StateName()));
    return view->Object();
}

} // namespace vexmoor
