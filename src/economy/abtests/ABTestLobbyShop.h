#pragma once

// The two tests of the lobby's skins shop: which skins come first, and one skin offered for a single video.

#include "services/abtests/ABTest.h"

namespace vexmoor
{

class IShopSkinsController;
class IShopSkinsDataProvider;

class IABTestLobbyShopFirstLots
{
public:
    virtual ~IABTestLobbyShopFirstLots() = default;

    /// After the skins shop has been initialised.
    virtual void Initialize() = 0;
};

class IABTestLobbyShopOneAdLot
{
public:
    virtual ~IABTestLobbyShopOneAdLot() = default;

    /// After the skins shop has been initialised.
    virtual void Initialize() = 0;
};

/// Group 1 sees the skins priced in soft currency first, every other group those priced in videos.
class ABTestLobbyShopFirstLots final : public ABTest, public IABTestLobbyShopFirstLots
{
public:
    ABTestLobbyShopFirstLots(IABTestsInternalDataProvider& internal, IABTestsExternalDataProvider& external,
                             IABTestsGroupsStorage& groups, IShopSkinsController& shop)
        : ABTest(EABTestType::LobbyShopFirstLotsTest, internal, external, groups), _shop(shop)
    {
    }

    void Initialize() override { Start(); }

private:
    void ApplyGroup(int group) override;

    IShopSkinsController& _shop;
};

/// Group 1 gets the pilot's skin for one video, at the front of the shop.
class ABTestLobbyShopOneAdLot final : public ABTest, public IABTestLobbyShopOneAdLot
{
public:
    static constexpr std::string_view OfferedSkin = "Pilot";
    static constexpr int OfferedPrice = 1;

    ABTestLobbyShopOneAdLot(IABTestsInternalDataProvider& internal, IABTestsExternalDataProvider& external,
                            IABTestsGroupsStorage& groups, IShopSkinsDataProvider& catalogue,
                            IShopSkinsController& shop)
        : ABTest(EABTestType::LobbyShopOneAdLotTest, internal, external, groups), _catalogue(catalogue), _shop(shop)
    {
    }

    void Initialize() override { Start(); }

private:
    void ApplyGroup(int group) override;

    IShopSkinsDataProvider& _catalogue;
    IShopSkinsController& _shop;
};

} // namespace vexmoor
