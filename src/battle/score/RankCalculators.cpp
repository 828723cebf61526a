/*
 * Works out the local player's place, either by sorting all characters by score or from the number
 * still alive.
 */
#include "battle/score/RankCalculators.h"

#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharacterModel.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IStatisticContainer.h"

#include <tuple>
#include <vector>

namespace vexmoor
{

int RankCalculatorDeathmatch::CalculateRank()
{
    const auto characters = _characters.GetCharacters();
    std::vector<ICharacter*> table(characters.begin(), characters.end());
    // With equal kills, 2 deaths become -3 and 3 deaths -4, so the descending sort puts 2 deaths
    // first.
    std::ranges::stable_sort(table, std::greater(), [](const ICharacter* character) {
        const IStatisticContainer& score = character->StatisticContainer();
        // The complement turns the order round, and unlike a minus it is safe for any number that a peer sends.
        return std::tuple(score.Kills(), ~score.Deaths(), score.Assists());
    });
    const auto player = std::ranges::find_if(table, &ICharacter::IsLocalPlayer);
    return player == table.end() ? 0 : static_cast<int>(player - table.begin()) + 1;
}

int RankCalculatorSurvival::CalculateRank()
{
    const ICharacter* player = _characters.GetLocalCharacter();
    const int alive = _aliveCounter.CurrentAlive();
    // The counter can list the local player before its model is live, and the formula below would
    // then give 2.
    if (alive == 1 && _aliveCounter.GetAliveCharacters().front() == player)
        return 1;
    // With 5 alive, a living player is 5th and a dead one 6th.
    return player && player->Model().IsLive() ? alive : alive + 1;
}

} // namespace vexmoor
