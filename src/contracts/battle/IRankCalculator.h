#pragma once

namespace vexmoor
{

class IRankCalculator
{
public:
    virtual ~IRankCalculator() = default;

    /// The local player's place as things stand, from 1.
    virtual int CalculateRank() = 0;
};

} // namespace vexmoor
