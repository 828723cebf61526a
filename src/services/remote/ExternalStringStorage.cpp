/*
 * Keeps downloaded texts with their times in a map and saves the whole map as one record on each
 * change. Lookups read only memory, so Initialization must run before them to bring back what an
 * earlier run saved.
 */
#include "services/remote/ExternalStringStorage.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "frame/profile/SavedRecord.h"

namespace vexmoor
{

ExternalStringStorage::ExternalStringStorage(Engine& engine, IPlayerPrefsSecure& prefs)
    : _device(engine.Get<Device>()), _prefs(prefs)
{
}

void ExternalStringStorage::Initialization()
{
    // Cleared first, so a repeated call starts from an empty map instead of adding to the old
    // entries.
    _items.clear();
    LoadRecord(_prefs, KeyPrefs, _items);
}

std::optional<StringDataItem> ExternalStringStorage::Get(const std::string& key) const
{
    // Returns a copy of the item and does not judge its age; the time inside lets the caller
    // decide.
    const auto found = _items.find(key);
    return found == _items.end() ? std::nullopt : std::optional(found->second);
}

void ExternalStringStorage::Set(const std::string& key, const StringDataItem& item)
{
    // Adds the item or replaces the one already under this key.
    _items[key] = item;
    SaveRecord(_prefs, KeyPrefs, _items);
}

void ExternalStringStorage::Set(const std::string& key, const std::string& text)
{
    // Stamps the text with the current UTC time, which ExternalDataProvider later subtracts from
    // its own reading of the device clock.
    Set(key, StringDataItem{_device.UtcNow(), text});
}

} // namespace vexmoor
