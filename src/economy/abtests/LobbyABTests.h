#pragma once

// The lobby's skins shop takes part in two A/B tests. The lobby's installer loads the test lists, and, once its skins
// shop has been built, starts the tests in this order: IABTestLobbyShopFirstTab, IABTestLobbyShopFirstLots,
// IABTestLandingAreaTime, IABTestLobbyShopOneAdLot.

namespace vexmoor
{

class Container;

/// Binds IABTestLobbyShopFirstLots and IABTestLobbyShopOneAdLot, which need the scene's IShopSkinsController.
void BindLobbyShopABTests(Container& container);

} // namespace vexmoor
