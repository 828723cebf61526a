#pragma once

#include "contracts/economy/ISkins.h"
#include "economy/skinshop/IShopSkinsController.h"

#include <map>

namespace vexmoor
{

/// Dresses the player who stands in the hub in the skin that the shop selects.
class BaseAvatarController final : public IBaseAvatarController
{
public:
    explicit BaseAvatarController(ISkinsDataProvider& looks) : _looks(looks) {}

    void Initialize(IPlayer& localPlayer) override { _localPlayer = &localPlayer; }
    void AddPlayerModel(const ShopSkinData& shopSkinData) override { _skins[shopSkinData.Name] = shopSkinData; }
    /// Throws for a skin that was never added.
    void SelectModel(const std::string& name) override;

private:
    ISkinsDataProvider& _looks;
    IPlayer* _localPlayer = nullptr;
    std::map<std::string, ShopSkinData> _skins;
};

} // namespace vexmoor
