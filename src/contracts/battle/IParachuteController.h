#pragma once

#include "engine/core/Event.h"

namespace vexmoor
{

class IParachuteController
{
public:
    virtual ~IParachuteController() = default;

    /// The canopy has opened.
    Event<> OnAirDrop;

    /// Starts the fall; the canopy opens that many seconds later.
    virtual void InitializeAirdrop(float timeToOpenParachute) = 0;
};

} // namespace vexmoor
