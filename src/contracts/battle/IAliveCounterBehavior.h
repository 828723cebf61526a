#pragma once

#include "frame/common/IUpdatable.h"

#include <span>

namespace vexmoor
{

class ICharacter;

/// Who is still in a Survival battle: a character leaves the count by dying or by leaving the room.
class IAliveCounterBehavior : public virtual IUpdatable
{
public:
    virtual int CurrentAlive() const = 0;
    /// How many were there when the landing area closed; 0 before that.
    virtual int MaxCharactersCount() const = 0;
    virtual void Initialize() = 0;
    virtual void SetMaxCharactersCount(int maxCharactersCount) = 0;
    virtual std::span<ICharacter* const> GetAliveCharacters() const = 0;
};

} // namespace vexmoor
