#pragma once

#include "services/remote/IExternalData.h"

#include <filesystem>

namespace vexmoor
{

class Engine;
class IPlayerPrefsSecure;

/// Downloaded pictures, as PNG files in the profile. The one stored first makes room; reading does not refresh it.
class ExternalTextureStorage final : public IExternalTextureStorage
{
public:
    static constexpr std::string_view KeyPrefs = "ExternalTextureStorage.KeyPrefs";
    static constexpr std::string_view KeyPrefsPeek = "ExternalTextureStoragePeek.KeyPrefs";
    static constexpr size_t LimitItems = 15;

    ExternalTextureStorage(Engine& engine, IPlayerPrefsSecure& prefs);

    void Initialization() override;
    std::shared_ptr<const Texture> Get(const std::string& key) override;
    void Set(const std::string& key, const Texture& image) override;

private:
    std::filesystem::path FileOf(const std::string& key) const;
    void MakeRoomFor(size_t count);
    void Save();

    IPlayerPrefsSecure& _prefs;
    std::filesystem::path _folder;
    std::map<std::string, int> _insertionNumbers;
    /// The last insertion number given out.
    int _storagePeek = 0;
};

} // namespace vexmoor
