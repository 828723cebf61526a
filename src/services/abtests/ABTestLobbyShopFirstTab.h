/*
 * Picks the window that the lobby's shop tabs open, according to the player's test group.
 * Initialize passes control to the base's Start, and ApplyGroup turns the group into a window type
 * that WindowToOpen returns. Reading the window is valid at any time, as the default is the one
 * for group 0.
 */
#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "services/abtests/ABTest.h"

namespace vexmoor
{

/// Which shop the lobby's shop tabs open: the bank for group 0, the skins for group 1.
class IABTestLobbyShopFirstTab
{
public:
    virtual ~IABTestLobbyShopFirstTab() = default;

    virtual ELobbyWindowType WindowToOpen() const = 0;
    virtual void Initialize() = 0;
};

class ABTestLobbyShopFirstTab final : public ABTest, public IABTestLobbyShopFirstTab
{
public:
    ABTestLobbyShopFirstTab(IABTestsInternalDataProvider& internal, IABTestsExternalDataProvider& external,
                            IABTestsGroupsStorage& groups)
        : ABTest(EABTestType::LobbyShopFirstTabTest, internal, external, groups)
    {
    }

    ELobbyWindowType WindowToOpen() const override { return _windowToOpen; }
    void Initialize() override { Start(); }

private:
    void ApplyGroup(int group) override
    {
        // Any group but 1 leaves the field alone. A switch from group 1 back to 0 on the same
        // object would therefore still give the skins.
        if (group == 1)
            _windowToOpen = ELobbyWindowType::ShopSkins;
    }

    ELobbyWindowType _windowToOpen = ELobbyWindowType::ShopBank;
};

} // namespace vexmoor
