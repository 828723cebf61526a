/*
 * Puts signing in front of the settings store for texts, and forwards everything else. Setters
 * change the store but do not commit; that happens only through Save.
 */
#pragma once

#include "engine/storage/SettingsStore.h"
#include "frame/profile/IPlayerPrefsSecure.h"

namespace vexmoor
{

class IHashSigner;

/// Texts are signed together with their key, so one that was edited or moved outside the game reads as the default.
class PlayerPrefsSecure final : public IPlayerPrefsSecure
{
public:
    // Both objects are borrowed and must outlive this one.
    PlayerPrefsSecure(SettingsStore& store, const IHashSigner& encoder) : _store(store), _encoder(encoder) {}

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // Numbers are handed to the store as they are, without the encoder; only texts carry a
    // signature.
    float GetFloat(std::string_view key, float defaultValue) const override
    {
        return _store.GetFloat(key, defaultValue);
    }
    void SetFloat(std::string_view key, float value) override { _store.SetFloat(key, value); }
    int GetInt(std::string_view key, int defaultValue) const override { return _store.GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) override { _store.SetInt(key, value); }
    // Says only that the store holds the key. GetString can still return the default for it, when
    // the signature does not match.
    bool HasKey(std::string_view key) const override { return _store.HasKey(key); }
    void DeleteKey(std::string_view key) override { _store.DeleteKey(key); }
    void DeleteAll() override { _store.DeleteAll(); }
    // Callers that change several values can set them all and commit once.
    void Save() override { _store.Commit(); }

private:
    SettingsStore& _store;
    const IHashSigner& _encoder;
};

} // namespace vexmoor
