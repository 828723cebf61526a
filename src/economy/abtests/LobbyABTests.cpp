/*
 * Registers each skins shop test under its interface, so that starting one takes only its
 * Initialize.
 */
#include "economy/abtests/LobbyABTests.h"

#include "economy/abtests/ABTestLobbyShop.h"
#include "frame/container/Container.h"

namespace vexmoor
{

void BindLobbyShopABTests(Container& container)
{
    container.Bind<IABTestLobbyShopFirstLots, ABTestLobbyShopFirstLots>();
    container.Bind<IABTestLobbyShopOneAdLot, ABTestLobbyShopOneAdLot>();
}

} // namespace vexmoor
