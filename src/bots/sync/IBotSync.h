#pragma once

#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// Tells the room what the master's bots do, and takes the bots over when this client becomes the master.
class IBotSyncSender : public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void BindSendEvents() = 0;
};

/// Makes the copies follow the master's bots. The master needs one too: its bots learn their own move targets here.
class IBotSyncReceiver : public virtual IDisposable
{
public:
    virtual void BindReceiveEvents() = 0;
};

} // namespace vexmoor
