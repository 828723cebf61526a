/*
 * Opens an envelope in three steps: parse the JSON, decipher "data", and compare the salted MD5 of
 * the result with "hash". Callers get no exception derived from std::exception, only an empty
 * result.
 */
#include "services/cipher/SecurityDataProvider.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "services/cipher/EncryptController.h"

namespace vexmoor
{

std::optional<std::string> SecurityDataProvider::GetDataFromJson(std::string_view jsonData) const
{
    // An empty input ends here quietly, without the log entry that a parse error would cause.
    if (jsonData.empty())
        return std::nullopt;
    try
    {
        const Json envelope = Json::Parse(jsonData, "The remote document");
        const Json* hash = envelope.Find("hash");
        const Json* data = envelope.Find("data");
        // A missing field also gives none without a log entry.
        if (!hash || !data)
            return std::nullopt;
        std::string plain = _cipher.DecryptString(data->AsString());
        // The hash covers the deciphered text, not the Base64, so deciphering has to come first.
        if (*hash == Json(_cipher.GetSaltMD5(plain)))
            return plain;
    }
    catch (const std::exception& error)
    {
        // Parse errors and the cipher's own exceptions, such as the one for empty cipher data, end
        // here and become none.
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

} // namespace vexmoor
