#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "network/setup/NetworkValue.h"

#include <span>

namespace vexmoor
{

/// A component whose values stream from an object's owner to its mirrors.
class INetworkObservable
{
public:
    virtual ~INetworkObservable() = default;

    virtual void WriteState(NetworkValues& stream) = 0;
    /// Takes its values off the front of the stream, which a peer may have cut short.
    virtual void ReadState(std::span<const NetworkValue>& stream, double sendTime) = 0;
};

/// Ties an object to its copies on the other clients. In the hub and offline it has no owner and does nothing.
class NetworkView final : public Component
{
public:
    /// 0 when the object is not networked.
    int OwnerActorNumber() const { return realtime::OwnerOf(_id); }
    bool IsMine() const { return _isMine; }

    void AddObserved(INetworkObservable& component) { _observed.emplace_back(component); }
    void Call(std::string name, ERPCTargets targets, NetworkValues arguments) const;

    /// (name, arguments). Only the owner can make a call.
    Event<const std::string&, const NetworkValues&> OnCall;

private:
    friend class RealtimeObjectEventProvider;

    void WriteState(NetworkValues& stream) const;
    void ReadState(std::span<const NetworkValue> stream, uint32_t serverTime) const;

    realtime::ObjectId _id = 0;
    bool _isMine = true;
    std::vector<Handle<INetworkObservable>> _observed;
};

} // namespace vexmoor
