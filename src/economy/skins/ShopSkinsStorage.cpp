/*
 * Keeps the owned skins and the progress counts as two separate records, which are saved and
 * loaded together.
 */
#include "economy/skins/ShopSkinsStorage.h"

#include "frame/profile/SavedRecord.h"

namespace vexmoor
{

void ShopSkinsStorage::AddSkin(const std::string& skinName)
{
    // Keeps a name from being listed twice when it is added again.
    if (!SkinThereIs(skinName))
        _owned.push_back(skinName);
}

int ShopSkinsStorage::GetGetProgress(const std::string& skinName) const
{
    const auto found = _progress.find(skinName);
    // Uses find because indexing would insert an entry; a skin without progress reads as 0.
    return found == _progress.end() ? 0 : found->second;
}

bool ShopSkinsStorage::SkinThereIs(const std::string& skinName) const
{
    return std::ranges::find(_owned, skinName) != _owned.end();
}

void ShopSkinsStorage::Save()
{
    SaveRecord(_store, OwnedKey, _owned);
    SaveRecord(_store, ProgressKey, _progress);
}

void ShopSkinsStorage::Load()
{
    LoadRecord(_store, OwnedKey, _owned);
    LoadRecord(_store, ProgressKey, _progress);
}

} // namespace vexmoor
