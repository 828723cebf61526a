#include "economy/abtests/LobbyABTests.h"

#include "economy/abtests/ABTestLobbyShop.h"
#include "frame/container/Container.h"
#include "services/abtests/ABTestLobbyShopFirstTab.h"

namespace vexmoor
{

void BindLobbyABTests(Container& container)
{
    container.Bind<IABTestLobbyShopFirstTab, ABTestLobbyShopFirstTab>();
    container.Bind<IABTestLobbyShopFirstLots, ABTestLobbyShopFirstLots>();
    container.Bind<IABTestLobbyShopOneAdLot, ABTestLobbyShopOneAdLot>();
}

void StartLobbyABTests(Container& container)
{
    container.Resolve<IABTestsExternalDataProvider>().LoadData();
    container.Resolve<IABTestsInternalDataProvider>().LoadData("Jsons/ABTests");
    container.Resolve<IABTestLobbyShopFirstTab>().Initialize();
    container.Resolve<IABTestLobbyShopFirstLots>().Initialize();
    container.Resolve<IABTestLandingAreaTime>().Initialize();
    container.Resolve<IABTestLobbyShopOneAdLot>().Initialize();
}

} // namespace vexmoor
