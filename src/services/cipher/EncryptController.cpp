/*
 * Enciphers and deciphers texts with AES under a key derived from the deployment settings, and
 * computes plain and salted MD5 hashes. The key material is derived once, in the constructor, and
 * only read afterwards. Ciphertext travels as Base64 in both directions.
 */
#include "services/cipher/EncryptController.h"

#include "frame/deployment/DeploymentSettings.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vexmoor
{
namespace
{

// Part of the key derivation: another count gives another key, and texts enciphered before the
// change could no longer be read.
constexpr int KeyIterations = 1000;

} // namespace

// One derivation yields both parts: the first AesKeyLength bytes are the key and the last
// AesBlockLength bytes the IV. The length asked for must stay their exact sum, or Key and Iv would
// overlap or leave a gap.
EncryptController::EncryptController(const DeploymentSettings& settings)
    : _keyAndIv(DeriveKey(settings.CipherPassword, FromHex(settings.CipherSalt), KeyIterations,
                          AesKeyLength + AesBlockLength)),
      _checkConstant(settings.CipherCheckConstant)
{
}

std::string EncryptController::EncryptString(std::string_view text) const
{
    if (text.empty())
        throw std::invalid_argument("Error. plainText is empty.");
    return ToBase64(AesEncrypt(text, Key(), Iv()));
}

std::string EncryptController::DecryptString(std::string_view encrypt) const
{
    // Base64 is undone first, so the check below concerns the real cipher bytes and also catches
    // an empty input.
    const Bytes cipher = FromBase64(encrypt);
    if (cipher.empty())
        throw std::invalid_argument("Error. cipherText is empty.");
    return AesDecrypt(cipher, Key(), Iv());
}

std::string EncryptController::GetMD5(std::string_view input) const
{
    return Md5Hex(input);
}

std::string EncryptController::GetSaltMD5(std::string_view input) const
{
    // With the input "abc" and a check constant of 7, the hashed text is "abc7".
    return Md5Hex(fmt::format("{}{}", input, _checkConstant));
}

} // namespace vexmoor
