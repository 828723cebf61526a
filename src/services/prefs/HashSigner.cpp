/*
 * Signs texts by appending a hash and checks them by computing that hash again. Encode and Decode
 * share Signature, so both sides hash the same parts in the same order. The signer holds the
 * algorithm by reference, and the algorithm must outlive it.
 */
#include "services/prefs/HashSigner.h"

#include "engine/crypto/Crypto.h"

#include <fmt/format.h>

namespace vexmoor
{

std::string MD5HashAlgorithm::GetHash(std::string_view value) const
{
    return Md5Hex(value);
}

StringHashSigner::StringHashSigner(const IHashAlgorithm& algorithm, std::string salt)
    : _algorithm(algorithm), _salt(std::move(salt))
{
}

std::string StringHashSigner::Encode(std::string_view data, Arguments args) const
{
    return std::string(data) + Signature(data, args);
}

std::optional<std::string> StringHashSigner::Decode(std::string_view data, Arguments args) const
{
    // Without this check the subtraction below would wrap around for a text shorter than a hash.
    if (data.size() < _algorithm.HashLength())
        return std::nullopt;
    // The hash has a fixed length, so no separator is needed: from 40 characters with a
    // 32-character hash, the first 8 are the body.
    const std::string_view body = data.substr(0, data.size() - _algorithm.HashLength());
    if (!data.ends_with(Signature(body, args)))
        return std::nullopt;
    return std::string(body);
}

std::string StringHashSigner::Signature(std::string_view data, Arguments args) const
{
    // The order is arguments, data, salt. With the argument "name", the data "Bob" and the salt
    // "x", the hash is taken of "nameBobx". Changing the order or the salt makes every text stored
    // earlier fail Decode.
    return _algorithm.GetHash(fmt::format("{}{}{}", fmt::join(args, ""), data, _salt));
}

} // namespace vexmoor
