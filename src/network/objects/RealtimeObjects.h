/*
 * Declares the two halves of the networked objects: a component that follows the client's notices
 * and keeps the views by id, and a creator that starts an object and fetches it back from that
 * component.
 */
#pragma once

#include "engine/scene/Component.h"
#include "network/objects/INetworkObjects.h"

#include <map>

namespace vexmoor
{

class NetworkView;

/// Keeps a scene object for each of the room's networked objects, and routes their calls and states to it.
class RealtimeObjectEventProvider final : public Component, public INetworkObjectEventProvider
{
public:
    explicit RealtimeObjectEventProvider(realtime::Client& client);

    // Null when there is no view for the id, so check the result.
    NetworkView* FindView(realtime::ObjectId id) const;
    void Dispose() override;

private:
    void OnInstantiated(const realtime::NetworkObject& description);
    void OnDestroying(const realtime::NetworkObject& description, bool isLocal);

    realtime::Client& _client;
    // An entry lasts from OnInstantiated to OnDestroying.
    std::map<realtime::ObjectId, Handle<NetworkView>> _views;
};

// No component itself: it reaches the engine through _objects, which must therefore be in a scene
// before Instantiate is called. Both references must outlive it.
class RealtimeObjectCreator final : public INetworkObjectCreator
{
public:
    RealtimeObjectCreator(realtime::Client& client, RealtimeObjectEventProvider& objects)
        : _client(client), _objects(objects)
    {
    }

    GameObject& Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                            uint8_t group) override;

private:
    realtime::Client& _client;
    RealtimeObjectEventProvider& _objects;
};

} // namespace vexmoor
