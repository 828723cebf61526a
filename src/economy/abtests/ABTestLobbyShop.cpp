#include "economy/abtests/ABTestLobbyShop.h"

#include "contracts/economy/ISkins.h"
#include "economy/skinshop/IShopSkinsController.h"

namespace vexmoor
{

void ABTestLobbyShopFirstLots::ApplyGroup(int group)
{
    _shop.SortByCurrencyType(group == 1 ? ECurrencyType::Soft : ECurrencyType::Ad);
}

void ABTestLobbyShopOneAdLot::ApplyGroup(int group)
{
    if (group != 1)
        return;
    const auto skins = _catalogue.GetShopSkinDatas();
    const auto pilot = std::ranges::find(skins, OfferedSkin, &ShopSkinData::Name);
    if (pilot == skins.end())
        return;
    // The catalogue's record itself: the price holds for the shop and for whoever reads it later in this run.
    pilot->CurrencyValue = OfferedPrice;
    _shop.SetAsFirstSkin(*pilot);
}

} // namespace vexmoor
