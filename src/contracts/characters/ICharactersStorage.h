#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"

#include <span>

namespace vexmoor
{

class ICharacter;
class IPlayer;

using StorageCharacterAction = Event<ICharacter&>;
using StoragePlayerAction = Event<IPlayer&>;

/// Every character of the scene, living or dead, in the order in which they came.
class ICharactersStorage : public virtual IDisposable
{
public:
    // In the order in which one change raises them.
    Event<> OnChange;
    StorageCharacterAction OnAddCharacter;
    StorageCharacterAction OnRemoveCharacter;
    StoragePlayerAction OnAddPlayer;
    StoragePlayerAction OnRemovePlayer;

    virtual int CharactersCount() const = 0;
    virtual int PlayersCount() const = 0;
    /// Throws for null.
    virtual void AddCharacter(ICharacter* character) = 0;
    /// Throws for null.
    virtual void RemoveCharacter(ICharacter* character) = 0;

    // The registry's own lists: copy them before adding or removing characters on the way.
    virtual std::span<ICharacter* const> GetCharacters() const = 0;
    virtual std::span<IPlayer* const> GetPlayers() const = 0;

    /// The human who plays on this client.
    virtual ICharacter* GetLocalCharacter() const = 0;
    virtual ICharacter* GetCharacterById(int id) const = 0;
};

} // namespace vexmoor
