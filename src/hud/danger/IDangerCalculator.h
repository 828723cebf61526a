#pragma once

#include "frame/common/IDisposable.h"

namespace vexmoor
{

class ICharacter;

/// Works out the local player's two skill ratings from how a battle went.
class IDangerCalculator : public virtual IDisposable
{
public:
    virtual void Initialize(ICharacter& localPlayer) = 0;
    /// Ask once, at the end of the battle: each call counts the place again.
    virtual int GetInternalDanger() = 0;
    virtual int GetPublicDanger() = 0;
};

} // namespace vexmoor
