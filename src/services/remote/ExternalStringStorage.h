/*
 * Declares the text side of the download cache: an in-memory map from a key to a text with its
 * time, beside references to the device and the secure preferences. Neither reference is owned, so
 * both objects must outlive the storage.
 */
#pragma once

#include "services/remote/IExternalData.h"

namespace vexmoor
{

class Device;
class Engine;
class IPlayerPrefsSecure;

/// Downloaded texts, kept together as one signed record.
class ExternalStringStorage final : public IExternalStringStorage
{
public:
    static constexpr std::string_view KeyPrefs = "ExternalStringStorage.KeyPrefs";

    ExternalStringStorage(Engine& engine, IPlayerPrefsSecure& prefs);

    void Initialization() override;
    std::optional<StringDataItem> Get(const std::string& key) const override;
    void Set(const std::string& key, const StringDataItem& item) override;
    void Set(const std::string& key, const std::string& text) override;

private:
    const Device& _device;
    IPlayerPrefsSecure& _prefs;
    std::map<std::string, StringDataItem> _items;
};

} // namespace vexmoor
