/*
 * Declares the source of join, exit and kill events, which reports nothing until Initialize is
 * called and refers to a registry that must outlive it.
 */
#pragma once

#include "contracts/characters/ICharacterEvents.h"

namespace vexmoor
{

class ICharactersStorage;

class CharacterEvents final : public ICharacterEvents, public Tracked
{
public:
    explicit CharacterEvents(ICharactersStorage& storage) : _storage(storage) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnAdded(ICharacter& character);
    void OnRemoved(ICharacter& character) { OnCharacterExit(character); }

    ICharactersStorage& _storage;
};

} // namespace vexmoor
