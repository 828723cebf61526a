/*
 * Declares the panel variant that is driven by events: it leaves CustomUpdate to the base and
 * recalculates the rank only when a kill, a join or an exit may have moved it.
 */
#pragma once

#include "hud/playerinfo/PlayerInfoController.h"

namespace vexmoor
{

class ICharacterEvents;
class ICharactersStorage;
class IRankCalculator;

/// The player panel with the rank among all characters; the training range uses it too.
class PlayerInfoControllerDeathmatch final : public PlayerInfoController
{
public:
    PlayerInfoControllerDeathmatch(IRankCalculator& rankCalculator, ITranslator& translator,
                                   ICharacterEvents& characterEvents, ICharactersStorage& charactersStorage)
        : PlayerInfoController(translator), _rankCalculator(rankCalculator), _characterEvents(characterEvents),
          _charactersStorage(charactersStorage)
    {
    }

    void Initialization(ICharacterModel& model, IStatisticContainer& statistics) override;
    void Dispose() override;

private:
    void UpdateRank();

    // These are held by reference and not owned, so they have to outlive the controller's use of
    // them.
    IRankCalculator& _rankCalculator;
    ICharacterEvents& _characterEvents;
    ICharactersStorage& _charactersStorage;
};

} // namespace vexmoor
