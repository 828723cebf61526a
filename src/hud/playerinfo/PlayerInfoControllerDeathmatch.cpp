/*
 * Adds the rank line to the shared player panel. Initialization runs the base first, then
 * subscribes to kills, joins and exits, and each of these sends the rank and the character count
 * anew. Dispose undoes the base's subscription and these three.
 */
#include "hud/playerinfo/PlayerInfoControllerDeathmatch.h"

#include "contracts/battle/IRankCalculator.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/characters/ICharactersStorage.h"

namespace vexmoor
{

void PlayerInfoControllerDeathmatch::Initialization(ICharacterModel& model, IStatisticContainer& statistics)
{
    PlayerInfoController::Initialization(model, statistics);
    _characterEvents.OnKill += {this, &PlayerInfoControllerDeathmatch::UpdateRank};
    _characterEvents.OnCharacterJoin += {this, &PlayerInfoControllerDeathmatch::UpdateRank};
    _characterEvents.OnCharacterExit += {this, &PlayerInfoControllerDeathmatch::UpdateRank};

    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetAliveTextState, false);
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetRankTextState, true);
    // The events report only later changes, so the first rank has to be sent by hand.
    UpdateRank();
}

void PlayerInfoControllerDeathmatch::Dispose()
{
    PlayerInfoController::Dispose();
    _characterEvents.OnKill.RemoveAll(this);
    _characterEvents.OnCharacterJoin.RemoveAll(this);
    _characterEvents.OnCharacterExit.RemoveAll(this);
}

void PlayerInfoControllerDeathmatch::UpdateRank()
{
    // Rank and count travel as one pair, so the view never draws a new rank against an old count.
    _binder.InvokeEvent(EPlayerInfoLogicUnit::SetRank,
                        std::pair(_rankCalculator.CalculateRank(), _charactersStorage.CharactersCount()));
}

} // namespace vexmoor
