/*
 * Lists the characters in play and, apart from them, those that are players, and announces each
 * change. A list is updated before its events, so their handlers see its new state. It keeps plain
 * pointers and deletes nothing, so a character has to be removed before it is destroyed.
 */
#include "characters/registry/CharactersStorage.h"

#include "contracts/characters/IPlayer.h"

#include <algorithm>
#include <stdexcept>

namespace vexmoor
{

namespace
{

void RequireCharacter(const ICharacter* character)
{
    if (!character)
        throw std::invalid_argument("Error. Player should not be null");
}

template <class T> bool AddIfNew(std::vector<T*>& list, T* entry)
{
    if (std::ranges::find(list, entry) != list.end())
        return false;
    list.push_back(entry);
    return true;
}

} // namespace

void CharactersStorage::AddCharacter(ICharacter* character)
{
    RequireCharacter(character);
    // Adding the same character twice changes nothing and raises nothing.
    if (AddIfNew(_characters, character))
    {
        OnChange();
        OnAddCharacter(*character);
    }
    // The player list follows after OnAddCharacter, so handlers of that event do not find a new
    // player there yet.
    if (auto* player = dynamic_cast<IPlayer*>(character); player && AddIfNew(_players, player))
        OnAddPlayer(*player);
}

void CharactersStorage::RemoveCharacter(ICharacter* character)
{
    RequireCharacter(character);
    // An unknown character is ignored, so Player::Dispose may still call this after the lists were
    // emptied.
    if (std::erase(_characters, character) > 0)
    {
        OnChange();
        OnRemoveCharacter(*character);
    }
    if (auto* player = dynamic_cast<IPlayer*>(character); player && std::erase(_players, player) > 0)
        OnRemovePlayer(*player);
}

ICharacter* CharactersStorage::GetLocalCharacter() const
{
    const auto found = std::ranges::find_if(_characters, &ICharacter::IsLocalPlayer);
    return found == _characters.end() ? nullptr : *found;
}

ICharacter* CharactersStorage::GetCharacterById(int id) const
{
    const auto found = std::ranges::find(_characters, id, &ICharacter::Id);
    return found == _characters.end() ? nullptr : *found;
}

void CharactersStorage::Dispose()
{
    // The events go first, and the lists are then emptied without any removal being announced.
    OnChange.Clear();
    OnAddCharacter.Clear();
    OnRemoveCharacter.Clear();
    OnAddPlayer.Clear();
    OnRemovePlayer.Clear();
    _characters.clear();
    _players.clear();
}

} // namespace vexmoor
