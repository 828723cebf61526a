/*
 * Connects the economy's interfaces to their classes in the scene's container.
 * BindHubEconomyWindows is the widest entry: it runs BindEconomyShops and BindDailyTasks and then
 * adds the bindings that the hub needs besides. A scene that calls it therefore should not call
 * the other two on the same container, or their interfaces would be bound twice. The functions
 * keep no state of their own; everything they set up lives in the container passed in.
 */
#include "economy/common/EconomyWindows.h"

#include "contracts/economy/IGameStatisticStorage.h"
#include "economy/award/IconsDataProvider.h"
#include "economy/award/ItemAwardWindowController.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/bank/ShopBankController.h"
#include "economy/bank/ShopIAPsDataProvider.h"
#include "economy/crosspromo/CrossPromoWindowBuilder.h"
#include "economy/crosspromo/CrossPromoWindowController.h"
#include "economy/leagues/LeagueDataProvider.h"
#include "economy/rank/RankWindowController.h"
#include "economy/rateme/RateMeWindowController.h"
#include "economy/skinshop/BaseAvatarController.h"
#include "economy/skinshop/ShopSkinsController.h"
#include "economy/statistics/GameStatisticStorage.h"
#include "economy/tasks/DailyTaskAwardBehavior.h"
#include "economy/tasks/DailyTaskSkipMessageController.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksProgressStorage.h"
#include "economy/tasks/DailyTasksWindowController.h"
#include "frame/container/Container.h"

namespace vexmoor
{

void BindEconomyShops(Container& container)
{
    // The icons and the award window stand with the shops here, so a scene that binds the shops
    // gets both without naming them.
    container.Bind<IIconsDataProvider, IconsDataProvider>();
    container.Bind<IItemAwardWindowController, ItemAwardWindowController>();
    container.Bind<IGameStatisticStorage, GameStatisticStorage>();
    container.Bind<IShopIAPsDataProvider, ShopIAPsDataProvider>();
    container.Bind<IAdProductsCooldownController, AdProductsCooldownController>();
    container.Bind<IShopBankController, ShopBankController>();
    container.Bind<IShopSkinsController, ShopSkinsController>();
    container.Bind<ILeagueDataProvider, LeagueDataProvider>();
    container.Bind<IRankWindowController, RankWindowController>();
}

void BindDailyTasks(Container& container)
{
    container.Bind<IDailyTasksDataProvider, DailyTasksDataProvider>();
    container.Bind<IDailyTasksProgressStorage, DailyTasksProgressStorage>();
    container.Bind<IDailyTaskAwardBehavior, DailyTaskAwardBehavior>();
    container.Bind<IDailyTaskSkipMessage, DailyTaskSkipMessageController>();
    container.Bind<IDailyTasksWindowController, DailyTasksWindowController>();
}

void BindHubEconomyWindows(Container& container)
{
    BindEconomyShops(container);
    // The avatar controller is bound here and not in BindEconomyShops, so a scene that takes just
    // the shops does not get it.
    container.Bind<IBaseAvatarController, BaseAvatarController>();
    BindDailyTasks(container);
    container.Bind<ICrossPromoWindowController, CrossPromoWindowController>();
    // The builder's constructor takes the window controller bound just above and the
    // IGameStatisticStorage bound in BindEconomyShops; its store, currency, window switcher and
    // engine must come from the scene.
    container.Bind<ICrossPromoWindowBuilder, CrossPromoWindowBuilder>();
    container.Bind<IRateMeWindowController, RateMeWindowController>();
    container.Bind<IRateMeWindowBuilder, RateMeWindowBuilder>();
}

} // namespace vexmoor
