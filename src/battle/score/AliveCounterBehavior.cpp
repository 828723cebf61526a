/*
 * Keeps the list of living characters by listening to each one's spawn and death, and to the
 * storage for arrivals and removals. One delayed sweep over the storage then adds those whose
 * spawn was not heard. Updates must keep coming until that sweep has run.
 */
#include "battle/score/AliveCounterBehavior.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"

namespace vexmoor
{

void AliveCounterBehavior::Initialize()
{
    _aliveTimerDelay = AliveCharactersCountTimerDelay;
    for (ICharacter* character : _characters.GetCharacters())
        Watch(*character);
    _characters.OnAddCharacter += {this, &AliveCounterBehavior::Watch};
    _characters.OnRemoveCharacter += {this, &AliveCounterBehavior::Remove};
}

void AliveCounterBehavior::CustomUpdate(float deltaTime)
{
    if (!_aliveTimerDelay || (*_aliveTimerDelay -= deltaTime) > 0)
        return;
    // Emptying the delay makes the sweep run once for each Initialize.
    _aliveTimerDelay.reset();
    // The local player may still be watching the intro.
    for (ICharacter* character : _characters.GetCharacters())
        if (character->Model().IsLive() || character->IsLocalPlayer())
            Add(*character);
}

void AliveCounterBehavior::Watch(ICharacter& character)
{
    character.OnSpawn += {this, [this, &character] { Add(character); }};
    character.OnDie += {this, [this, &character] { Remove(character); }};
}

void AliveCounterBehavior::Add(ICharacter& character)
{
    // The sweep and a spawn event can both bring the same character, and a second entry would make
    // CurrentAlive too high.
    if (std::ranges::find(_aliveCharacters, &character) == _aliveCharacters.end())
        _aliveCharacters.push_back(&character);
}

void AliveCounterBehavior::Remove(ICharacter& character)
{
    std::erase(_aliveCharacters, &character);
}

} // namespace vexmoor
