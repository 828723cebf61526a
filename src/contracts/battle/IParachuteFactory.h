#pragma once

#include "contracts/battle/IParachuteController.h"

namespace vexmoor
{

class ICharacter;

class IParachuteFactory
{
public:
    virtual ~IParachuteFactory() = default;

    /// Hangs a packed parachute on a player or a bot whose hitting and animation controllers are set.
    virtual IParachuteController& CreateParachute(ICharacter& character) = 0;
};

} // namespace vexmoor
