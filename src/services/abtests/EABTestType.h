/*
 * Numbers the A/B tests; data lists and saved groups refer to these values, so existing numbers
 * must keep their meaning.
 */
#pragma once

namespace vexmoor
{

enum class EABTestType
{
    /// The master switch.
    AllTests = 0,
    LandingAreaTimeTest = 2,
    LobbyShopFirstTabTest = 3,
    LobbyShopFirstLotsTest = 4,
    LobbyShopOneAdLotTest = 5,
    FirstDropItemGoodWeaponTest = 6,
};

} // namespace vexmoor
