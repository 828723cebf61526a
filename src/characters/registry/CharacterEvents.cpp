/*
 * Forwards the registry's arrivals and departures and each model's death as events about
 * characters. Initialize reports those already present and then listens for later ones; the ids in
 * a death are resolved through the registry when it happens.
 */
#include "characters/registry/CharacterEvents.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"

#include <vector>

namespace vexmoor
{

void CharacterEvents::Initialize()
{
    const auto present = _storage.GetCharacters();
    // Copied, so that a join handler may change the registry during the loop.
    for (ICharacter* character : std::vector(present.begin(), present.end()))
        OnAdded(*character);
    _storage.OnAddCharacter += {this, &CharacterEvents::OnAdded};
    _storage.OnRemoveCharacter += {this, &CharacterEvents::OnRemoved};
}

void CharacterEvents::OnAdded(ICharacter& character)
{
    OnCharacterJoin(character);
    const auto raiseKill = [this, &character](EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                                              int damageOwnerId, int /*weaponId*/, std::span<const int> assistIds) {
        std::vector<ICharacter*> assists;
        // An id that is not registered gives null, so receivers of OnKill must check the killer
        // and each assistant.
        for (const int id : assistIds)
            assists.push_back(_storage.GetCharacterById(id));
        OnKill(_storage.GetCharacterById(damageOwnerId), character, assists, hitType, weaponType, damageType);
    };
    character.Model().OnDie += {this, raiseKill};
}

void CharacterEvents::Dispose()
{
    _storage.OnAddCharacter.RemoveAll(this);
    _storage.OnRemoveCharacter.RemoveAll(this);
    OnCharacterJoin.Clear();
    OnCharacterExit.Clear();
    OnKill.Clear();
}

} // namespace vexmoor
