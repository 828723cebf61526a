/*
 * Gathers the network side of one player: its id, whether it is local, and handles to the objects
 * that sync it. The container is made first and filled by setters later, so until then the id is
 * zero and the handles are empty.
 */
#pragma once

#include "contracts/characters/INetworkContainer.h"
#include "network/objects/INetworkObjects.h"
#include "network/properties/INetworkProperties.h"

namespace vexmoor
{

class NetworkContainer final : public INetworkContainer
{
public:
    explicit NetworkContainer(bool isLocal) : _isLocal(isLocal) {}

    bool IsLocal() const override { return _isLocal; }
    int NetworkdId() const override { return _id; }
    // Can be null, which is why Player::Dispose checks it.
    INetworkModelSync* NetworkModelSync() const override { return _modelSync.Get(); }
    INetworkRPCController* NetworkRpcController() const override { return _rpcController.Get(); }
    INetworkProperties* NetworkPlayerProperties() const override { return _properties.Get(); }

    void SetNetworkId(int id) override { _id = id; }
    void SetNetworkModelSync(INetworkModelSync& modelSync) override { _modelSync = modelSync; }
    void SetNetworkRpcController(INetworkRPCController& controller) override { _rpcController = controller; }
    void SetNetworkPlayerProperties(INetworkProperties& properties) override { _properties = properties; }

private:
    bool _isLocal;
    int _id = 0;
    // Handles and not references, since these objects come after construction and may be absent.
    Handle<INetworkModelSync> _modelSync;
    Handle<INetworkRPCController> _rpcController;
    Handle<INetworkProperties> _properties;
};

} // namespace vexmoor
