#pragma once

#include "contracts/characters/ICharacter.h"

namespace vexmoor
{

class IAvatarsContainer;
class ICharactersStorage;
class INetworkContainer;

/// A human: the one who plays on this client, or the mirror of another.
class IPlayer : public ICharacter
{
public:
    virtual int NetworkdId() const = 0;
    virtual INetworkContainer& NetworkContainer() const = 0;
    virtual IAvatarsContainer& AvatarsContainer() const = 0;
    /// Registers the player, who stays there until disposed.
    virtual IPlayer& Build(ICharactersStorage& storage) = 0;
};

} // namespace vexmoor
