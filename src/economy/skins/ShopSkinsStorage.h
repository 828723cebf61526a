/*
 * Declares the store of owned skins and of progress counts per skin. Changes stay in memory until
 * Save is called.
 */
#pragma once

#include "contracts/economy/ISkins.h"

#include <map>
#include <vector>

namespace vexmoor
{

class IPlayerPrefsSecure;

class ShopSkinsStorage final : public IShopSkinsStorage
{
public:
    // Changing either key would leave progress saved under the old one unread.
    static constexpr std::string_view OwnedKey = "skin.storage";
    static constexpr std::string_view ProgressKey = "skin.getprogress";

    explicit ShopSkinsStorage(IPlayerPrefsSecure& store) : _store(store) {}

    void AddSkin(const std::string& skinName) override;
    // A missing name starts from 0, so adding 3 and then 2 gives 5.
    void AddGetProgress(const std::string& skinName, int amount) override { _progress[skinName] += amount; }
    // Removing a name that has no entry does nothing.
    void RemoveGetProgress(const std::string& skinName) override { _progress.erase(skinName); }
    int GetGetProgress(const std::string& skinName) const override;
    bool SkinThereIs(const std::string& skinName) const override;
    void Save() override;
    void Load() override;

private:
    IPlayerPrefsSecure& _store;
    std::vector<std::string> _owned;
    std::map<std::string, int> _progress;
};

} // namespace vexmoor
