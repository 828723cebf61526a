/*
 * Lets code ask an object for its position without knowing its class.
 */
#pragma once

#include "engine/core/Math.h"

namespace vexmoor
{

class IHavePosition
{
public:
    virtual ~IHavePosition() = default;

    virtual Vector3 Position() const = 0;
};

} // namespace vexmoor
