/*
 * Wraps OpenSSL's digest, key derivation, AES and Base64 calls in functions that take views and
 * return owned buffers. Both AES directions share one routine that checks lengths, runs the cipher
 * and trims the output. Failed OpenSSL calls become exceptions through one helper, which also
 * clears the thread's error queue. Malformed arguments throw std::invalid_argument, and a failing
 * library call throws std::runtime_error.
 */
#include "engine/crypto/Crypto.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace vexmoor
{
namespace
{

// The values are the direction flag that EVP_CipherInit_ex expects, so they must not change.
enum class EDirection
{
    Decrypt = 0,
    Encrypt = 1
};

ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void Require(bool succeeded, const char* message)
{
    if (succeeded)
        return;
    // OpenSSL keeps an error queue for each thread, and the HTTP client would read ours as its own.
    ERR_clear_error();
    throw std::runtime_error(message);
}

Bytes RunAes(EDirection direction, ByteView input, ByteView key, ByteView iv)
{
    // OpenSSL gets bare pointers and reads as many bytes as the cipher needs, so short buffers
    // have to be stopped here.
    if (key.size() != AesKeyLength)
        throw std::invalid_argument("Error. Key has the wrong length.");
    if (iv.size() != AesBlockLength)
        throw std::invalid_argument("Error. IV has the wrong length.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes encrypt to 32, and 16
    // bytes also to 32.
    Bytes output(input.size() + AesBlockLength);
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, so no step runs on a context that was not created or
    // set up.
    Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  static_cast<int>(direction)) == 1 &&
                EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ==
                    1,
            "Error. The cipher could not be run.");
    // The last block is written right behind the body. When decrypting, this is the step that
    // checks the padding.
    Require(EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1,
            "Error. The cipher's padding is invalid: wrong key or damaged data.");
    // Drops the unused room; after decrypting, the padding is gone from the count as well.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

std::string Md5Hex(std::string_view text)
{
    std::array<std::uint8_t, 16> digest{};
    Require(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1,
            "Error. MD5 is not available.");
    // The format applies to each joined byte, so 0x0A prints as "0a" and the length stays at 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t length)
{
    Bytes derived(length);
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                   static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                                   derived.data()) == 1,
            "Error. The key could not be derived.");
    return derived;
}

Bytes AesEncrypt(std::string_view plain, ByteView key, ByteView iv)
{
    return RunAes(EDirection::Encrypt, AsBytes(plain), key, iv);
}

std::string AesDecrypt(ByteView cipher, ByteView key, ByteView iv)
{
    const Bytes plain = RunAes(EDirection::Decrypt, cipher, key, iv);
    // Built from the byte range, so zero bytes in the plain text are kept.
    return {plain.begin(), plain.end()};
}

std::string ToBase64(ByteView bytes)
{
    // OpenSSL also writes a terminator, which lands on the string's own.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

Bytes FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads '=' as zero bits wherever it stands, so the padding is checked and cut here.
    const std::size_t bodyLength =
        digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    // Everything from the first character outside the alphabet counts as padding, so a stray sign
    // in the middle drags the rest along and fails the test below.
    const std::string padding = bodyLength == std::string::npos ? "" : digits.substr(bodyLength);
    if (digits.size() % 4 != 0 || (!padding.empty() && padding != "=" && padding != "=="))
        throw std::invalid_argument("Error. The text is not Base64.");

    Bytes bytes(digits.size() / 4 * 3);
    Require(EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) >= 0,
            "Error. The text is not Base64.");
    // OpenSSL decodes each "=" as zero bits and counts the bytes they fill. "TQ==" gives three
    // bytes, of which two are padding, leaving the single byte "M".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

Bytes FromHex(std::string_view text)
{
    Bytes bytes;
    for (std::size_t at = 0; at < text.size(); at += 2)
    {
        const std::string_view pair = text.substr(at, 2);
        std::uint8_t value = 0;
        // Both characters must be consumed. "4f" gives 79, while "0x" stops after the zero, and
        // the lone last digit of an odd-length text consumes just one.
        if (std::from_chars(pair.data(), pair.data() + pair.size(), value, 16).ptr - pair.data() != 2)
            throw std::invalid_argument("Error. The text is not pairs of hexadecimal digits.");
        bytes.push_back(value);
    }
    return bytes;
}

} // namespace vexmoor
