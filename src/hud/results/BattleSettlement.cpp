/*
 * Holds the two steps that battle modes share around the results window: settling place and reward
 * before it, and leaving the battle after it.
 */
#include "hud/results/BattleSettlement.h"

#include "contracts/battle/IGameSceneLogic.h"
#include "contracts/battle/IRankCalculator.h"
#include "contracts/battle/IRewardCalculator.h"
#include "frame/container/Container.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/SharedData.h"
#include "hud/results/IBattleResultsController.h"
#include "hud/showcase/IBattleResultsPerson.h"

namespace vexmoor
{

void SettleRankAndReward(Container& container)
{
    auto& results = container.Resolve<IBattleResultsController>();
    results.SetRank(container.Resolve<IRankCalculator>().CalculateRank());
    const int reward = container.Resolve<IRewardCalculator>().CalculateReward();
    // The credit happens here, once per call, so the caller must guard against settling twice: two
    // calls with a reward of 300 would add 600.
    container.Resolve<ICurrencyStorage<ECurrencyType>>().AddCurrency(ECurrencyType::Soft, reward);
    results.SetReward(reward);
}

void LeaveAfterResults(Container& container)
{
    container.Resolve<IBattleResultsPerson>().Close();
    auto& profile = container.Resolve<SharedData>();
    ++profile.GamesCount;
    // The raised count is saved before ExitGame starts the departure.
    profile.Save();
    container.Resolve<IGameSceneLogic>().ExitGame();
}

} // namespace vexmoor
