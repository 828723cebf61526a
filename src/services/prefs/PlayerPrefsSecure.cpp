/*
 * Reads and writes the signed texts, passing the key to the signer as an argument so that a text
 * is valid only under its own key.
 */
#include "services/prefs/PlayerPrefsSecure.h"

#include "services/prefs/HashSigner.h"

namespace vexmoor
{

std::string PlayerPrefsSecure::GetString(std::string_view key, std::string_view defaultValue) const
{
    // For a missing key the store returns the default, which then goes through Decode like a
    // stored text. Whether or not it passes, the caller gets the default.
    return _encoder.Decode(_store.GetString(key, defaultValue), {key}).value_or(std::string(defaultValue));
}

void PlayerPrefsSecure::SetString(std::string_view key, std::string_view value)
{
    _store.SetString(key, _encoder.Encode(value, {key}));
}

} // namespace vexmoor
