#pragma once

namespace vexmoor
{

class ICameraShaker
{
public:
    virtual ~ICameraShaker() = default;

    virtual void Shake(float duration) = 0;
};

} // namespace vexmoor
