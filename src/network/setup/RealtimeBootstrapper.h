#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

class Container;

class INetworkBootstrapper : public virtual IDisposable
{
public:
    virtual void Bind() = 0;
};

/// Makes the object that carries the network layer for the whole run, and binds its services. The engine must have
/// been given its `realtime::Client`.
class RealtimeBootstrapper final : public INetworkBootstrapper
{
public:
    explicit RealtimeBootstrapper(Container& container) : _container(container) {}

    void Bind() override;
    /// Drops what one battle has subscribed; the services stay usable.
    void Dispose() override;

private:
    Container& _container;
};

} // namespace vexmoor
