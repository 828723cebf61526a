#pragma once

#include "realtime/protocol/Types.h"

namespace vexmoor
{

namespace realtime
{
class Client;
class CustomTypes;
} // namespace realtime

/// Anything that can travel. `As<T>()` throws for another type, which ends the handling of that message;
/// `TryAs<T>()` gives null.
using NetworkValue = realtime::Value;
using NetworkValues = realtime::Values;
using NetworkTable = realtime::Table;

/// `All` includes the sender, who gets it in a later dispatch.
using ETargetGroup = realtime::ETarget;
using ERPCTargets = realtime::ETarget;

} // namespace vexmoor
