/*
 * Caches pictures as files named by their keys, and keeps in the preferences which keys exist and
 * in what order they came. Initialization has to run first, since it loads that list and the
 * number counter. Set writes a file, evicts the lowest number when the list is full and saves. Get
 * reads a file back and drops entries whose files turn out to be gone or damaged.
 */
#include "services/remote/ExternalTextureStorage.h"

#include "engine/core/Files.h"
#include "engine/core/JsonMapping.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/storage/ProfileFolder.h"
#include "frame/profile/IPlayerPrefsSecure.h"

namespace vexmoor
{

ExternalTextureStorage::ExternalTextureStorage(Engine& engine, IPlayerPrefsSecure& prefs)
    : _prefs(prefs), _folder(engine.Get<ProfileFolder>().Path() / "TextureStorage")
{
}

void ExternalTextureStorage::Initialization()
{
    const std::string stored = _prefs.GetString(KeyPrefs, "");
    if (stored.empty())
    {
        // Nothing would ever evict the files of a list that was lost.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
        return;
    }
    _insertionNumbers = FromJsonText<decltype(_insertionNumbers)>(stored, {.Source = std::string(KeyPrefs)});
    // FileOf throws for a key that is not a file id, so one such stored entry would make a later
    // eviction fail.
    std::erase_if(_insertionNumbers, [](const auto& entry) { return !IsValidFileId(entry.first); });
    _storagePeek = _prefs.GetInt(KeyPrefsPeek, 0);
    MakeRoomFor(0);
}

std::shared_ptr<const Texture> ExternalTextureStorage::Get(const std::string& key)
{
    if (!_insertionNumbers.contains(key))
        return nullptr;
    // True means the folder did not exist until now, so no listed file can be there and the whole
    // list is void.
    if (std::error_code ignored; std::filesystem::create_directories(_folder, ignored))
    {
        _insertionNumbers.clear();
        _storagePeek = 0;
        Save();
        return nullptr;
    }
    if (auto image = DecodePicture(ReadFile(FileOf(key)).value_or("")))
        return image;
    // A damaged file is dropped with its entry, or nothing would ever evict it.
    std::error_code ignored;
    std::filesystem::remove(FileOf(key), ignored);
    _insertionNumbers.erase(key);
    return nullptr;
}

void ExternalTextureStorage::Set(const std::string& key, const Texture& image)
{
    WriteFile(FileOf(key), image.EncodePng());
    // A key already listed keeps its number, so overwriting a picture does not delay its eviction.
    if (!_insertionNumbers.contains(key))
    {
        MakeRoomFor(1);
        _insertionNumbers[key] = ++_storagePeek;
    }
    Save();
}

std::filesystem::path ExternalTextureStorage::FileOf(const std::string& key) const
{
    if (!IsValidFileId(key))
        throw std::invalid_argument("Error. A picture's key is not a file id.");
    return _folder / key;
}

void ExternalTextureStorage::MakeRoomFor(size_t count)
{
    // With 15 entries numbered 1 to 15 and a count of 1, 16 exceeds the limit: number 1 goes, 14 +
    // 1 fits, and Set gives the new key number 16.
    while (_insertionNumbers.size() + count > LimitItems)
    {
        const auto oldest =
            std::ranges::min_element(_insertionNumbers, {}, [](const auto& entry) { return entry.second; });
        std::error_code ignored;
        std::filesystem::remove(FileOf(oldest->first), ignored);
        _insertionNumbers.erase(oldest);
    }
}

void ExternalTextureStorage::Save()
{
    _prefs.SetString(KeyPrefs, ToJson(_insertionNumbers).Dump());
    _prefs.SetInt(KeyPrefsPeek, _storagePeek);
}

} // namespace vexmoor
