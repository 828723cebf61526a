/*
 * Holds two lists of raw pointers, one of characters and one of players, and answers counts and
 * lookups from them. The two getters that return spans expose the vectors themselves, not copies.
 */
#pragma once

#include "contracts/characters/ICharactersStorage.h"

#include <vector>

namespace vexmoor
{

class CharactersStorage final : public ICharactersStorage, public Tracked
{
public:
    int CharactersCount() const override { return static_cast<int>(_characters.size()); }
    int PlayersCount() const override { return static_cast<int>(_players.size()); }
    void AddCharacter(ICharacter* character) override;
    void RemoveCharacter(ICharacter* character) override;
    // Adding or removing a character can invalidate a span taken earlier, so fetch it anew after
    // any change.
    std::span<ICharacter* const> GetCharacters() const override { return _characters; }
    std::span<IPlayer* const> GetPlayers() const override { return _players; }
    ICharacter* GetLocalCharacter() const override;
    ICharacter* GetCharacterById(int id) const override;
    void Dispose() override;

private:
    std::vector<ICharacter*> _characters;
    std::vector<IPlayer*> _players;
};

} // namespace vexmoor
