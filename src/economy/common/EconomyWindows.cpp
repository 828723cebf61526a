#include "economy/common/EconomyWindows.h"

#include "contracts/economy/IGameStatisticStorage.h"
#include "economy/award/IconsDataProvider.h"
#include "economy/award/ItemAwardWindowController.h"
#include "economy/award/ItemAwardWindowView.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/bank/ShopBankController.h"
#include "economy/bank/ShopBankView.h"
#include "economy/bank/ShopIAPsDataProvider.h"
#include "economy/common/PooledEconomyElements.h"
#include "economy/crosspromo/CrossPromoWindowBuilder.h"
#include "economy/crosspromo/CrossPromoWindowController.h"
#include "economy/crosspromo/CrossPromoWindowView.h"
#include "economy/leagues/LeagueDataProvider.h"
#include "economy/rank/RankWindowController.h"
#include "economy/rank/RankWindowView.h"
#include "economy/rateme/RateMeWindowController.h"
#include "economy/rateme/RateMeWindowView.h"
#include "economy/skinshop/BaseAvatarController.h"
#include "economy/skinshop/ShopSkinsController.h"
#include "economy/skinshop/ShopSkinsView.h"
#include "economy/statistics/GameStatisticStorage.h"
#include "economy/tasks/DailyTaskAwardBehavior.h"
#include "economy/tasks/DailyTaskSkipMessageController.h"
#include "economy/tasks/DailyTasksDataProvider.h"
#include "economy/tasks/DailyTasksProgressStorage.h"
#include "economy/tasks/DailyTasksWindowController.h"
#include "economy/tasks/DailyTasksWindowView.h"
#include "engine/scene/Engine.h"
#include "frame/access/IEngineEventMediator.h"
#include "frame/container/Container.h"

namespace vexmoor
{
namespace
{

template <class Logic, class ViewClass> void JoinToView(Container& container, Engine& engine)
{
    BinderExtension::Bind(container.Resolve<Logic>(), engine.RequireComponent<ViewClass>());
}

} // namespace

void BindEconomyShops(Container& container)
{
    container.Bind<IEconomyElements, PooledEconomyElements>();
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
    container.Bind<IBaseAvatarController, BaseAvatarController>();
    BindDailyTasks(container);
    container.Bind<ICrossPromoWindowController, CrossPromoWindowController>();
    container.Bind<ICrossPromoWindowBuilder, CrossPromoWindowBuilder>();
    container.Bind<IRateMeWindowController, RateMeWindowController>();
    container.Bind<IRateMeWindowBuilder, RateMeWindowBuilder>();
}

void InstallEconomyShops(Container& container, Engine& engine, IEngineEventMediator& frames,
                         ISkinAvatarController& avatar)
{
    container.Resolve<IGameStatisticStorage>().Load();
    container.Resolve<IShopIAPsDataProvider>().LoadData("Jsons/ShopBank");
    container.Resolve<IAdProductsCooldownController>().Load();
    container.Resolve<ILeagueDataProvider>().LoadData("Jsons/Leagues");

    JoinToView<IItemAwardWindowController, ItemAwardWindowView>(container, engine);
    JoinToView<IShopBankController, ShopBankView>(container, engine);
    JoinToView<IShopSkinsController, ShopSkinsView>(container, engine);
    JoinToView<IRankWindowController, RankWindowView>(container, engine);

    container.Resolve<IShopBankController>().Initialize();
    container.Resolve<IShopSkinsController>().Initialize(avatar);
    container.Resolve<IRankWindowController>().Initialize();
    frames.Register<IUpdatable>(container.Resolve<IShopBankController>());
}

void InstallHubEconomyWindows(Container& container, Engine& engine, IEngineEventMediator& frames, IPlayer* localPlayer)
{
    auto& avatar = container.Resolve<IBaseAvatarController>();
    if (localPlayer)
        avatar.Initialize(*localPlayer);
    InstallEconomyShops(container, engine, frames, avatar);
    InstallDailyTasks(container, engine, frames);
    JoinToView<ICrossPromoWindowController, CrossPromoWindowView>(container, engine);
    JoinToView<IRateMeWindowController, RateMeWindowView>(container, engine);
    frames.Register<IUpdatable>(container.Resolve<ICrossPromoWindowBuilder>());
}

void InstallDailyTasks(Container& container, Engine& engine, IEngineEventMediator& frames)
{
    container.Resolve<IDailyTasksDataProvider>().LoadData("Jsons/DailyTasks");
    container.Resolve<IDailyTasksProgressStorage>().Initialize();
    JoinToView<IDailyTasksWindowController, DailyTasksWindowView>(container, engine);
    JoinToView<IDailyTaskSkipMessage, DailyTaskSkipMessageView>(container, engine);
    container.Resolve<IDailyTasksWindowController>().Initialize();
    frames.Register<IUpdatable>(container.Resolve<IDailyTasksWindowController>());
}

void DisposeEconomyWindows(Container& container)
{
    container.DisposeEach<IShopBankController, IShopSkinsController, IItemAwardWindowController, IRankWindowController,
                          IDailyTasksWindowController, IDailyTaskSkipMessage, ICrossPromoWindowController>();
}

} // namespace vexmoor
