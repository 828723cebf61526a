#pragma once

#include "engine/core/Callback.h"
#include "frame/common/IDisposable.h"
#include "network/setup/NetworkValue.h"

namespace vexmoor
{

/// The named values of the room, or of one player, which every client sees alike. A write can be read back at once
/// and notifies everybody, the writer too. Offline and outside a room, writes do nothing and reads give none.
class INetworkProperties : public virtual IDisposable
{
public:
    virtual bool LocalPlayerIsMaster() const = 0;
    /// None removes it.
    virtual void SetProperty(std::string_view propName, NetworkValue value) = 0;
    /// Peers write these, so the value may have any type. The reference holds until the next write or dispatch.
    virtual const NetworkValue& GetProperty(std::string_view propName) const = 0;
    /// Also runs every subscriber of that name at once, the earlier ones included.
    virtual void SubscribeChangeProperty(std::string_view propName, Action<> onChange) = 0;
    virtual void UnSubscribeChangeProperty(std::string_view propName, Action<> onChange) = 0;
    virtual void ClearProperties() = 0;
};

} // namespace vexmoor
