#pragma once

#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// One state of a bot's move or aim machine. It never switches the machine itself, but announces the next state
/// through the AI model. Its timers keep their values while another state runs.
class IBotAiState : public virtual IUpdatable
{
};

/// Decides what a bot does.
class IBotAiLogic : public virtual IUpdatable, public virtual IDisposable
{
};

/// Carries the decisions out.
class IBotAiExecutor : public virtual IUpdatable, public virtual IDisposable
{
};

} // namespace vexmoor
