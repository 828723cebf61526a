/*
 * Serves offers from two sources: a table in the resources, read at once, and a remote document
 * that arrives through a callback. Both look offers up by id through the same helper.
 */
#include "economy/offerwall/OfferwallDataProviders.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "frame/access/DataTable.h"
#include "services/cipher/ISecurityDataProvider.h"
#include "services/remote/IExternalData.h"

namespace vexmoor
{
namespace
{

const OfferItemData* Find(std::span<const OfferItemData> offers, int id)
{
    const auto found = std::ranges::find(offers, id, &OfferItemData::Id);
    // Points into the provider's own list, so it holds only until that list is replaced. With
    // duplicate ids the first one is found.
    return found == offers.end() ? nullptr : &*found;
}

} // namespace

void OfferwallInternalDataProvider::LoadData(std::string_view path)
{
    _offers = LoadTable<std::vector<OfferItemData>>(_resources, path);
}

const OfferItemData* OfferwallInternalDataProvider::GetOffer(int id) const
{
    return Find(_offers, id);
}

void OfferwallExternalDataProvider::LoadData()
{
    _configs.GetString(EConfigType::Offerwall, {this, &OfferwallExternalDataProvider::OnAnswer});
}

const OfferItemData* OfferwallExternalDataProvider::GetOffer(int id) const
{
    return _offers ? Find(*_offers, id) : nullptr;
}

void OfferwallExternalDataProvider::OnAnswer(bool success, const std::string& envelope)
{
    _wasAnswered = true;
    // Dropped before the new answer is read, so a failed answer leaves no old offers behind.
    _offers.reset();
    // A document that opens but is no offer list counts as a failed load.
    if (const auto plain = success ? _security.GetDataFromJson(envelope) : std::nullopt)
        Guarded([&] {
            _offers = FromJsonText<std::vector<OfferItemData>>(
                *plain, {.Source = "The remote offer list", .Library = &_resources.Library()});
        });
    // Raised after failure as well as success; listeners must ask IsLoaded or IsLoadFail which it
    // was.
    OnLoaded();
}

} // namespace vexmoor
