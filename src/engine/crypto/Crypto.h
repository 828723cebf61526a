#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor
{

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t AesKeyLength = 32;
inline constexpr std::size_t AesBlockLength = 16;

/// The digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view text);

/// PBKDF2 with HMAC-SHA1 (RFC 2898).
Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding. Decrypting throws when the key is wrong or the data is damaged.
Bytes AesEncrypt(std::string_view plain, ByteView key, ByteView iv);
std::string AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

std::string ToBase64(ByteView bytes);
/// Skips white space; throws std::invalid_argument for anything else that is not padded standard Base64.
Bytes FromBase64(std::string_view text);

/// Throws std::invalid_argument unless the text is pairs of hexadecimal digits.
Bytes FromHex(std::string_view text);

} // namespace vexmoor
