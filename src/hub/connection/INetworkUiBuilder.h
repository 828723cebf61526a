#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

/// Keeps a scene of menus connected to the service's lobby.
class INetworkUiBuilder : public virtual IDisposable
{
public:
    virtual void Build() = 0;
};

} // namespace vexmoor
