#pragma once

namespace vexmoor
{

class INetworkModelSync;
class INetworkProperties;
class INetworkRPCController;

/// The network parts of a player's object. They are null in the hub, and once that object is gone.
class INetworkContainer
{
public:
    virtual ~INetworkContainer() = default;

    virtual bool IsLocal() const = 0;
    /// The owner's actor number; 0 in the hub.
    virtual int NetworkdId() const = 0;
    virtual INetworkModelSync* NetworkModelSync() const = 0;
    virtual INetworkRPCController* NetworkRpcController() const = 0;
    virtual INetworkProperties* NetworkPlayerProperties() const = 0;

    virtual void SetNetworkId(int id) = 0;
    virtual void SetNetworkModelSync(INetworkModelSync& modelSync) = 0;
    virtual void SetNetworkRpcController(INetworkRPCController& controller) = 0;
    virtual void SetNetworkPlayerProperties(INetworkProperties& properties) = 0;
};

} // namespace vexmoor
