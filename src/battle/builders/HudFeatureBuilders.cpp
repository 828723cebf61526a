/*
 * Connects HUD features to the battle when its scene is built. The map builder passes its
 * arguments straight on, while the other two subscribe and do their work later, when a tab changes
 * or the results open. Services are looked up at the moment of use and not kept as members.
 */
#include "battle/builders/HudFeatureBuilders.h"

#include "bots/tab/IBotManagerUi.h"
#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IOfferwall.h"
#include "hud/map/IFullScreenMap.h"
#include "hud/playerstable/IPlayersTableController.h"
#include "hud/radar/IRadar.h"
#include "hud/results/IBattleResultsController.h"
#include "services/ads/IAds.h"

namespace vexmoor
{

void MapBuilder::Build(IPlayer& player, Vector3 northEast, Vector3 southWest)
{
    Get<IRadar>().Initialize(player, northEast, southWest);
    Get<IFullScreenMap>().Initialize(player, northEast, southWest);
}

void TabMenuBuilder::Build()
{
    Get<ITabMenuController>().SubscribeOnChangeTab({this, &TabMenuBuilder::OnChangeTab});
}

void TabMenuBuilder::OnChangeTab(EGameTabType tab)
{
    switch (tab)
    {
    case EGameTabType::PlayersTableTab:
        return Get<IPlayersTableController>().UpdatePlayersTable();
    case EGameTabType::BotManagerUiTab:
        return Get<IBotManagerUi>().UpdateNumberOfBots();
    case EGameTabType::NetworkStatsTab:
        return;
    }
}

void BattleResultsBuilder::Build()
{
    Get<IBattleResultsController>().OnOpen += {this, &BattleResultsBuilder::OnOpen};
}

void BattleResultsBuilder::OnOpen(bool isWinned)
{
    // The button is on only while the offerwall has given no reward and a rewarded ad is ready.
    // Once offerwallRewarded is true it goes off without asking the ads.
    Get<IOfferwallController>().SubscribeOfferwallResultState(
        {this, [this](bool offerwallRewarded) {
             Get<IBattleResultsController>().SetDoubleRewardButtonState(!offerwallRewarded &&
                                                                        Get<IAds>().IsReadyRewarded());
         }});
    // Each opening adds one to exactly one of the two counters.
    Get<IGameStatisticStorage>().Increment(isWinned ? EStatisticType::GameWin : EStatisticType::GameLose);
}

void BattleResultsBuilder::Dispose()
{
    Get<IBattleResultsController>().OnOpen.RemoveAll(this);
}

} // namespace vexmoor
